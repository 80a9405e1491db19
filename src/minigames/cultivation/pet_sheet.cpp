/*
 * Writes a pet's picture, bonuses and entries into the widgets, or placeholders when none is
 * selected. Show sets every text anew on each call and hands the entries to ShowEntries, which
 * takes its lines from a pool that Line extends on demand. What a food pet would change is asked
 * of EntriesRaisedBy and MoneyGradeAfterAnnex, so no annex rule is worked out here.
 */
#include "minigames/cultivation/pet_sheet.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "minigames/cultivation/pet_actions.h"
#include "minigames/cultivation/pet_records.h"

namespace myriad {
namespace {

constexpr float kClosedEntryOpacity = 0.5f;

/// What the line of an entry that is not open yet says: the level that opens it.
std::string EntryLabel(std::size_t index) {
    if (index == 0) return "初始词条";
    return Format("{0}级词条", index * SaveCultivationPet::kLevelsPerEntry);
}

std::string DescribeBonus(std::string_view word, std::int64_t rate) {
    // The rate counts hundredths of a percent, and the integer division drops the rest: 1250 shows
    // as 12%.
    return Format("{0}:+{1}%", word, rate / 100);
}

std::string DescribeMoneyGrade(const SaveCultivationPet* pet, const SaveCultivationPet* food) {
    if (pet == nullptr) return "金币加成:0";
    if (food == nullptr) return Format("金币加成:+{0}", pet->money);
    // Red marks a food pet of the same money grade, green one of a different grade. The bracket
    // holds what MoneyGradeAfterAnnex returns.
    return Format(pet->money == food->money ? "金币加成:+{0}<color=red>(+{1})</color>"
                                            : "金币加成:+{0}<color=green>(+{1})</color>",
                  pet->money, MoneyGradeAfterAnnex(*pet, *food));
}

}  // namespace

std::string PetHead(const SaveCultivationPet& pet) {
    const ConfigPetCultivation* kind = pet.configPetCultivation();
    return kind != nullptr ? kind->iconHead : "icons/paw";
}

std::string PetLevel(const SaveCultivationPet& pet) { return Format("Lv.{0}", pet.level); }

void PetSheet::Show(const SaveCultivationPet* pet, const SaveCultivationPet* food) {
    iconNone->SetShown(pet == nullptr);
    iconHead->Owner().SetShown(pet != nullptr);
    if (pet != nullptr) iconHead->SetSprite(PetHead(*pet));
    // Tells a player who owns no pet from one who has not picked any yet.
    const char* prompt = PetSave().listCultivationPet.empty() ? "还没有宠物" : "请选择宠物";
    textName->SetText(pet ? pet->name : prompt);
    textLevel->SetText(pet ? PetLevel(*pet) : "");
    textEntryPower->SetText(pet ? DescribeBonus(GlobalRole::P, pet->AddPowerPercent())
                                : std::string(GlobalRole::P));
    textEntryHP->SetText(pet ? DescribeBonus(GlobalRole::E, pet->AddHPPercent())
                             : std::string(GlobalRole::E));
    textMoneyPetsAdd->SetText(DescribeMoneyGrade(pet, food));
    textAnnex->SetText(Format("吞噬次数:{0}/{1}", pet ? pet->annex : 0, PetRules().annex_max));
    ShowEntries(pet, food);
}

void PetSheet::ShowEntries(const SaveCultivationPet* pet, const SaveCultivationPet* food) {
    const auto raised = pet && food ? EntriesRaisedBy(*pet, *food) : std::bitset<kPetEntries>();
    // A pet with 7 entries gets 7 lines; one with fewer than 5, or no pet at all, still gets 5.
    const std::size_t lines = std::max(kPetEntries, pet ? pet->listEntrys.size() : 0);
    // Also runs over lines left from an earlier pet, to hide them: after a pet with 7 entries, one
    // with 5 hides the last two.
    for (std::size_t i = 0; i < std::max(lines, listEntry.size()); ++i) {
        PetEntryRow& line = Line(i);
        line.Owner().SetShown(i < lines);
        if (i >= lines) continue;
        // The size is tested before the entry is read, because a line may have no entry behind it.
        const bool isOpen = pet != nullptr && i < pet->listEntrys.size() && pet->listEntrys[i].isOpen;
        std::string text = isOpen ? pet->listEntrys[i].FormatDescribe() : EntryLabel(i);
        // `raised` has bits for the first five entries only, so a later index must not reach it.
        if (i < kPetEntries && raised[i]) text += "<sprite=2>";
        line.textEntry->SetText(text);
        line.iconEntry->SetSprite(isOpen ? "icons/star" : "icons/lock");
        line.textEntry->Owner().tint = line.iconEntry->Owner().tint =
            Color().WithAlpha(isOpen ? 1 : kClosedEntryOpacity);
    }
}

PetEntryRow& PetSheet::Line(std::size_t index) {
    while (listEntry.size() <= index) {
        PetEntryRow& line = perfabEntry.Create(*contentEntries);
        line.textEntry->Owner().name = Format("textEntry[{0}]", listEntry.size());
        line.stripe->SetShown(listEntry.size() % 2 == 0);
        listEntry.emplace_back(line);
    }
    return *listEntry[index];
}

void PetSheet::Celebrate() {
    // Hidden first, so that a sparkle still on show from the last growth goes off and comes on
    // again.
    sparkle->Hide();
    sparkle->Show();
}

void PetSheet::ScrollToFirstEntry() { contentEntries->FindAbove<ScrollView>()->ScrollTo(0); }

void PetSheet::OnDisable() { sparkle->Hide(); }

}  // namespace myriad
