#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class LayerHome;
class PerfabHeadView;
class PerfabPackageItem;
class RoleData;
class Text;

/// A card of the home tab: one role, or the offer to hire another.
class UpdateControl final : public Component {
public:
    enum Code { kLook = 0, kHire = 10, kUnlook = -1 };

    /// A role card is shown exactly while it holds a role.
    void SetRoleData(std::shared_ptr<RoleData> role);
    void ReloadEquip();
    void OnClick(int code);

    Ref<LayerHome> layerHome;
    std::shared_ptr<RoleData> roleData;
    std::function<void(UpdateControl&, int code)> callback;

    // A role card. The values are attack, then life; the red twin shows while the next level is too dear.
    Ref<PerfabHeadView> perfabHeadView;
    Ref<Text> textName;
    Ref<Object> buttonUnLook;
    std::vector<Ref<Text>> textDataTitle, textData, textDataRed;
    std::vector<Ref<PerfabPackageItem>> listPackageItem;

    // The hire card.
    Ref<Text> textHire, textHireRed;

private:
    void OnEnable() override { ReloadEquip(); }
    void OnFrame() override;
    void ShowRole() const;
    void ShowHire() const;
};

}  // namespace myriad
