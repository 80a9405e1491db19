/*
 * Edits a line of UTF-8 text whose caret is a byte offset. Input sends events to the focused field
 * through Edit, which changes the text, caret or composition, lets Show refresh the display and
 * then reports a changed text. The composition is drawn at the caret but stays out of `text`. New
 * characters enter through Insert, which filters them.
 */
#include "engine/ui/input_field.h"

#include <utf8cpp/utf8.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/gfx/painter.h"
#include "engine/ui/input.h"
#include "engine/ui/text.h"

namespace myriad {
namespace {

// In UTF-8, the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

void InputField::SetText(std::string_view newText) {
    if (text == newText) return;
    // Emptied first, so that Insert counts the length from zero. The comparison below uses the
    // filtered result: with `digitsOnly`, setting "1a2" over "12" reports nothing.
    const std::string before = std::exchange(text, {});
    caret = 0;
    Insert(newText);
    Show();
    if (text != before) onChange(text);
}

void InputField::OnDisable() {
    Control::OnDisable();
    if (Input::Instance()->Focus() == this) Input::Instance()->SetFocus(nullptr);
}

void InputField::OnTapped() {
    caret = text.size();
    Input::Instance()->SetFocus(this);
}

void InputField::OnDraw(Painter& painter, const DrawState& state) {
    if (Input::Instance()->Focus() != this || std::fmod(Time::RealNow(), 1.0) > 0.6) return;
    const auto widthOf = [this](const std::string& line) {
        TextLayout layout;
        layout.Set(line, display->Style(), {kUnbounded, kUnbounded}, false);
        return layout.Size().x;
    };
    const Rect line = Owner().WorldMatrix().Inverse().Bounds(display->GetBox().ScreenArea());
    // Estimates how far the display squeezed the line: 400 units of text in a width of 300 give
    // 0.75, so a caret 200 units in is drawn at 150. The least width of 1 avoids dividing by zero
    // on empty text.
    const float shrunk = std::min(line.width / std::max(widthOf(display->GetText()), 1.0f), 1.0f);
    const float x = line.x + widthOf(text.substr(0, caret) + composition) * shrunk;
    painter.FillRect(Rect::Around({x + 1, line.Centre().y}, {2, display->Style().size * 1.2f}),
                     display->Style().color, state);
}

void InputField::Edit(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const std::string before = text;
    switch (event.kind) {
        case Kind::kText:
            composition.clear();
            Insert(event.text);
            break;
        case Kind::kComposition: composition = event.text; break;
        case Kind::kBackspace: {
            // `end` keeps the old caret, so the whole previous character goes, however many bytes
            // it has. At 0 nothing is erased.
            const std::size_t end = std::exchange(caret, Before(caret));
            text.erase(caret, end - caret);
            break;
        }
        case Kind::kDelete: text.erase(caret, After(caret) - caret); break;
        case Kind::kLeft: caret = Before(caret); break;
        case Kind::kRight: caret = After(caret); break;
        case Kind::kHome: caret = 0; break;
        case Kind::kEnd: caret = text.size(); break;
        // Losing the focus calls EndEdit, which refreshes the display and reports the end.
        case Kind::kEnter: Input::Instance()->SetFocus(nullptr); return;
        default: return;
    }
    Show();
    if (text != before) onChange(text);
}

void InputField::EndEdit() {
    composition.clear();
    Show();
    onEndEdit(text);
}

void InputField::Insert(std::string_view typed) {
    // Input is cut at the first invalid sequence, which keeps `text` valid for the unchecked
    // calls.
    const auto validEnd = utf8::find_invalid(typed.begin(), typed.end());
    auto length = static_cast<std::size_t>(utf8::unchecked::distance(text.begin(), text.end()));
    for (auto next = typed.begin(); next != validEnd && length < maxLength;) {
        const auto first = next;
        const auto code = utf8::unchecked::next(next);
        const bool allowed = digitsOnly ? code >= '0' && code <= '9' : code >= ' ' && code != 0x7f;
        if (!allowed) continue;
        const std::string_view character(first, next);
        text.insert(caret, character);
        caret += character.size();
        ++length;
    }
}

std::size_t InputField::Before(std::size_t place) const {
    while (place > 0 && IsContinuation(text[--place])) {
    }
    return place;
}

std::size_t InputField::After(std::size_t place) const {
    // At the end of the string the index reads the terminating null, which stops the loop.
    while (place < text.size() && IsContinuation(text[++place])) {
    }
    return place;
}

void InputField::Show() {
    // Without this, typed markup would be interpreted instead of shown as it is.
    display->SetRich(false);
    display->SetText(std::string(text).insert(caret, composition));
    if (placeholder) placeholder->SetShown(display->GetText().empty());
}

}  // namespace myriad
