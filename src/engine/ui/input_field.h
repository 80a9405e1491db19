#pragma once

#include <string>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/ui/control.h"

namespace myriad {

struct InputEvent;
class Text;

/// One line of text that the player edits. A tap gives it the keyboard; a press elsewhere takes it away.
class InputField final : public Control {
public:
    InputField() { sinks = false; }

    /// Always valid UTF-8 without control characters, within `maxLength`.
    const std::string& GetText() const { return text; }
    /// Tells `onChange` when the text changes.
    void SetText(std::string_view newText);

    std::size_t maxLength = 64;  ///< In characters.
    bool digitsOnly = false;
    Ref<Text> display;  ///< Left-aligned.
    Ref<Object> placeholder;
    Signal<const std::string&> onChange;
    Signal<const std::string&> onEndEdit;

private:
    friend class Input;

    void OnEnable() override { Show(); }
    void OnDisable() override;
    void OnTapped() override;
    void OnDraw(Painter& painter, const DrawState& state) override;

    void Edit(const InputEvent& event);
    void EndEdit();
    void Insert(std::string_view typed);
    std::size_t Before(std::size_t place) const;
    std::size_t After(std::size_t place) const;
    void Show();

    std::string text;
    std::string composition;
    std::size_t caret = 0;  ///< A byte offset between two characters.
};

}  // namespace myriad
