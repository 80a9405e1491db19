#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace myriad {

class Button;
class Image;
class QualityFrame;
class RoleData;
class Text;

/// A role's head with its stars, in a frame of its grade's colour.
class PerfabHeadView final : public Component {
public:
    /// Without a role the head is hidden.
    void LoadRoleData(std::shared_ptr<RoleData> role);
    void OnClick();

    bool isLightDisable = false;  ///< The captain's own head can be tapped too.
    std::shared_ptr<RoleData> roleData;
    std::function<void(const std::shared_ptr<RoleData>&)> callback;

    Ref<Image> imageHead;
    Ref<QualityFrame> imageQuality;
    Ref<Text> textLevel;
    Ref<Text> textName;  ///< May be absent, like the next two.
    Ref<Button> button;
    Ref<Object> captainMark;
};

}  // namespace myriad
