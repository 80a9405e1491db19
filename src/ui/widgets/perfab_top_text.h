/*
 * Destroys its owner once the move-end event arrives, whatever number that event carries.
 */
#pragma once

#include "engine/core/object.h"

namespace myriad {

class Text;

/// A toast.
class PerfabTopText final : public Component {
public:
    void OnEventMoveEnd(int) { Owner().Destroy(); }

    Ref<Text> text;
};

}  // namespace myriad
