#pragma once

#include "engine/ui/widget.h"

namespace myriad {

/// A box that takes the finger, and hides whatever lies beneath it from it. Points are on the canvas.
class PointerTarget : public Widget {
public:
    /// The least hit area each way, however small the box is drawn.
    static constexpr float kLeastHitSize = 64;

    bool Covers(Vec2 point) const;

private:
    friend class Input;

    virtual void OnPress(Vec2) {}
    virtual void OnDrag(Vec2) {}
    virtual void OnRelease(Vec2) {}
    /// The press ends without a release: the finger was lost, or a scroll view took the drag.
    virtual void OnCancel() {}
    /// Whether a drag stays with this target inside a scroll view.
    virtual bool KeepsDrag() const { return false; }
};

}  // namespace myriad
