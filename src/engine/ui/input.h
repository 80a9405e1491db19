#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/singleton.h"
#include "engine/math/geometry.h"

namespace myriad {

class InputField;
class PointerTarget;

struct InputEvent {
    enum class Kind {
        kPress,
        kMove,
        kRelease,
        kCancel,  ///< The finger was lost; nothing is tapped.
        kWheel,
        kText,         ///< Typed, pasted or committed by the input method.
        kComposition,  ///< What the input method has not committed yet.
        kBackspace,
        kDelete,
        kLeft,
        kRight,
        kHome,
        kEnd,
        kEnter,
    };

    Kind kind;
    Vec2 position{0, 0};  ///< On the canvas.
    float notches = 0;    ///< Of the wheel; positive is away from the player.
    std::string text;
};

/// Hands the one finger and the keyboard to the widgets, at the start of a frame.
class Input : public Singleton<Input> {
public:
    Input() { BecomeInstance(); }

    void Push(InputEvent event) { queue.push_back(std::move(event)); }
    void Dispatch();

    /// The topmost target under a point of the canvas.
    static PointerTarget* HitTest(Vec2 point);

    /// Where on the canvas text is being entered; nothing while no field has the keyboard.
    std::optional<Rect> TextEntryArea() const;
    InputField* Focus() const;
    void SetFocus(InputField* field);

private:
    void Handle(const InputEvent& event);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release(Vec2 point);
    void Cancel();
    /// The pressed target, unless it has been hidden since.
    PointerTarget* Held() const;

    std::vector<InputEvent> queue;
    Ref<PointerTarget> pressed;
    Ref<InputField> focus;
    Vec2 pressPoint{0, 0};
};

}  // namespace myriad
