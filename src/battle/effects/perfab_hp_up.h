#pragma once

#include "engine/core/object.h"

namespace myriad {

class Text;

/// A floating number or word.
class PerfabHPUp final : public Component {
public:
    Ref<Text> text;

    /// For the end of its clip.
    void OnMoveEnd() { Owner().Destroy(); }
};

}  // namespace myriad
