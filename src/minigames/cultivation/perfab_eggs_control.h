#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace myriad {

class Image;
class Text;
struct ConfigPetCultivation;
struct SaveCultivationPetEgg;

/// One incubation slot.
class PerfabEggsControl final : public Component {
public:
    enum Code { kHatch = 0, kSpeedUp = 1 };

    /// Null for a slot that the player has not earned yet.
    void Load(std::shared_ptr<SaveCultivationPetEgg> slot);
    void OnClick(int code);
    /// Lets the pet of the loaded egg jump out.
    void ShowHatchling();

    Ref<Object> gameObjectEggs, gameObjectTimer;
    Ref<Object> gameObjectFree, gameObjectRipe, gameObjectHatchling;
    Ref<Image> icon, iconHatchling;
    Ref<Text> textTimer;
    Ref<Object> buttonAD, buttonOpen, buttonOK;
    std::shared_ptr<SaveCultivationPetEgg> saveCultivationPetEgg;
    std::function<void(PerfabEggsControl&)> callback;

private:
    void OnFrame() override { Refresh(); }
    void OnDisable() override;
    void Refresh();

    const ConfigPetCultivation* configPetCultivation = nullptr;
};

}  // namespace myriad
