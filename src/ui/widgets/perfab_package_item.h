#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace myriad {

class Button;
class Image;
class QualityFrame;
class RoleItem;
class Text;

/// What the captain wears of the item's class in the active set; may be null.
std::shared_ptr<RoleItem> CaptainsCounterpart(const RoleItem& item);

/// A cell that shows one piece of equipment, or none.
class PerfabPackageItem final : public Component {
public:
    Ref<QualityFrame> imageQuality;
    Ref<Image> imageBG;  ///< What an empty cell shows, such as the outline of its slot.
    Ref<Image> imageIcon;
    Ref<Image> imageLock;
    Ref<Text> textName;  ///< Optional.
    Ref<Text> textLevel;
    Ref<Text> textLevelQuality;
    Ref<Text> textSuit;
    Ref<Button> button;
    Ref<Object> gameObjectActived;
    Ref<Object> gameObjectLight;
    Ref<Object> gameObjectGood;
    Ref<Object> gameObjectHand;  ///< The tick's frame, while several items are being sold together.
    Ref<Object> gameObjectSelected;

    /// Null empties the cell. Call it again when the item's levels or set have changed.
    void SetRoleItem(std::shared_ptr<RoleItem> item);
    /// Marks the item when its compare card would mark it as better than what the captain wears.
    void CompareItem();
    /// Only an unlocked item can be ticked.
    void SetSelected(bool selected);
    bool IsSelected() const;
    void OnClick();

    std::shared_ptr<RoleItem> roleItem;
    std::function<void(PerfabPackageItem&)> callback;
    /// Set by the owning screen: whether the item is the one in its compare panel, and so highlighted.
    std::function<bool(const RoleItem&)> isCompared;

private:
    void OnFrame() override { ShowMarks(); }
    void ShowItem(const RoleItem& item);
    void ShowMarks();
};

}  // namespace myriad
