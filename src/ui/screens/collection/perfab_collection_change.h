#pragma once

#include <functional>

#include "engine/core/component.h"

namespace myriad {

class Image;
class Text;

/// A card that chips can be converted into.
class PerfabCollectionChange final : public Component {
public:
    void OnClick() { callback(*this); }

    std::function<void(PerfabCollectionChange&)> callback;

    Ref<Image> icon;
    Ref<Text> textName;
};

}  // namespace myriad
