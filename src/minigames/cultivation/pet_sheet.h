#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/template.h"
#include "state/save/save_cultivation_pet.h"

namespace myriad {

class Image;
class Text;

/// The sprite of the pet's head; a paw for a kind that has left the table.
std::string PetHead(const SaveCultivationPet& pet);
std::string PetLevel(const SaveCultivationPet& pet);

/// One line of the sheet's entries.
class PetEntryRow final : public Component {
public:
    Ref<Image> iconEntry;
    Ref<Text> textEntry;
    Ref<Object> stripe;  ///< Behind every other line.
};

/// The upper part of the grow room: the selected pet's picture, bonuses and entries.
class PetSheet final : public Component {
public:
    /// Either may be null. With `food`, it marks what devouring that pet would change.
    void Show(const SaveCultivationPet* pet, const SaveCultivationPet* food);
    /// Plays the sparkle of a pet that has grown.
    void Celebrate();
    /// Scrolls the entries back to the first.
    void ScrollToFirstEntry();

    Ref<Image> iconHead;
    Ref<Object> iconNone, sparkle;
    Ref<Text> textName, textLevel, textEntryPower, textEntryHP, textMoneyPetsAdd, textAnnex;
    /// One line for each of the five entries that a pet is born with, and for each that it has gained beyond.
    Template<PetEntryRow> perfabEntry;
    Ref<Object> contentEntries;

private:
    void OnDisable() override;
    void ShowEntries(const SaveCultivationPet* pet, const SaveCultivationPet* food);
    /// Makes the lines up to `index` on first use.
    PetEntryRow& Line(std::size_t index);

    std::vector<Ref<PetEntryRow>> listEntry;
};

}  // namespace myriad
