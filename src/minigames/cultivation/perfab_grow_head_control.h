#pragma once

#include <functional>

#include "engine/core/component.h"
#include "state/save/save_cultivation_pet.h"

namespace myriad {

class Image;
class LayerGrowRoom;
class Text;

/// One pet place of the grow room. Its marks follow the room's selections, which name pets and not heads.
class PerfabGrowHeadControl final : public Component {
public:
    /// Null for an empty place.
    void Load(PetPtr pet);
    void Reload();
    void OnClick();
    void OnClickLock(bool isLock);

    Ref<Image> icon;
    Ref<Text> textLevel, textMoneyAdd;
    Ref<Object> gameObjectUsed;  ///< All that shows a pet, and the button.
    Ref<Object> gameObjectLight, gameObjectPlay, gameObjectSelected;
    Ref<Object> gameObjectAnnex, gameObjectAnnexSelect;
    Ref<Object> buttonLock, buttonUnlock;  ///< Each shows the state that it is named after.
    Ref<LayerGrowRoom> layerGrowRoom;
    PetPtr saveCultivationPet;
    std::function<void(PerfabGrowHeadControl*)> callback;

private:
    void OnFrame() override { Reload(); }
};

}  // namespace myriad
