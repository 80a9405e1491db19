#pragma once

#include "engine/ui/pointer_target.h"

namespace myriad {

/// A window on content that is taller than it: dragged with inertia, or turned with the wheel.
class ScrollView final : public PointerTarget {
public:
    /// How far the content has moved up, from 0 to `MaxOffset()`.
    float Offset() const { return offset; }
    float MaxOffset() const;
    void ScrollTo(float newOffset);
    /// Moves as little as shows all of a box inside the content.
    void ScrollIntoView(Box& target);

    Ref<Object> content;  ///< The one child in the flow.
    Ref<Object> thumb;    ///< A floating child at the top that marks the position; may be absent.

private:
    void OnAttach() override;
    void OnFrame() override;
    void OnBeforeDraw() override;
    void OnPress(Vec2 point) override;
    void OnDrag(Vec2 point) override;
    void OnRelease(Vec2) override { held = false; }
    void OnCancel() override { held = false; }
    void OnDisable() override;
    bool KeepsDrag() const override { return true; }

    void MoveTo(float newOffset);

    float offset = 0;
    float velocity = 0;  ///< Canvas units a real second.
    float fingerY = 0;
    float draggedThisFrame = 0;
    bool held = false;
};

}  // namespace myriad
