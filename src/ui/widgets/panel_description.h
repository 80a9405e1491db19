#pragma once

#include "engine/core/template.h"

namespace myriad {

class Image;
class Text;
struct ConfigInstructionsItem;

/// A help page. Its blocks take their heights from the layout.
class PanelDescription final : public Component {
public:
    void OnClick();

    const ConfigInstructionsItem* configDescriptionItem = nullptr;

    Ref<Text> txtTitle;
    Ref<Object> content;
    Template<Text> perfabTextAutoSize;
    Template<Image> perfabAutoImageSize;

private:
    void OnStart() override;
};

}  // namespace myriad
