#pragma once

#include <memory>

#include "engine/core/component.h"

namespace myriad {

class Image;
class Text;
struct RoleBuffer;

/// What a home icon grants. Without a buff, its creator fills the widgets.
class PerfabBuffDescription final : public Component {
public:
    std::shared_ptr<RoleBuffer> roleBuffer;

    Ref<Text> textName, textInfo;
    Ref<Image> icon;

private:
    void OnStart() override;
};

}  // namespace myriad
