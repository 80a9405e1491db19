#pragma once

#include <functional>

#include "engine/core/component.h"

namespace myriad {

class Button;
class Image;
class Text;
struct ConfigPetCultivation;

/// The player's stock of one kind of egg; a tap puts one into a slot.
class PerfabButtonEggControl final : public Component {
public:
    /// Null where the table has fewer kinds than there are buttons.
    void Load(const ConfigPetCultivation* kind);
    void OnClick();

    Ref<Button> button;
    Ref<Image> icon;
    Ref<Text> textName;
    Ref<Object> redPoint, gameObjectNone;
    const ConfigPetCultivation* configPetCultivation = nullptr;
    std::function<void(const PerfabButtonEggControl&)> callback;

private:
    void OnFrame() override;
};

}  // namespace myriad
