#pragma once

#include <memory>

#include "engine/core/component.h"

namespace myriad {

class EquipmentShowControl;
class LayerPackageControl;
class RoleItem;

/// The compare panel: a worn item at the left, a package item at the right, and the actions on both. It is
/// shown while either card holds an item.
class LayerPackageShowControl final : public Component {
public:
    void ShowLeft(std::shared_ptr<RoleItem> item);
    /// An item also brings the captain's item of its class to the left card.
    void ShowRight(std::shared_ptr<RoleItem> item);
    const std::shared_ptr<RoleItem>& leftRoleItem() const;
    const std::shared_ptr<RoleItem>& rightRoleItem() const;
    /// Fills both cards again with their items.
    void Reload();
    void Close();
    /// The close button.
    void OnEventTouch();

    Ref<LayerPackageControl> layerPackageControl;
    Ref<EquipmentShowControl> leftEquipt, rightEquipt;

private:
    void OnWake() override;
    void OnFrame() override;

    void FollowCards();
    void OnCard(EquipmentShowControl& card, int code);
    void UpgradeOnce(const std::shared_ptr<RoleItem>& item);
    void UpgradeToTop(const std::shared_ptr<RoleItem>& item);
    void TakeOff(const std::shared_ptr<RoleItem>& item);
    void Equip(const std::shared_ptr<RoleItem>& item);
    void Reforge(const std::shared_ptr<RoleItem>& item);
    void Merge();
    void ShowImprovement();
};

}  // namespace myriad
