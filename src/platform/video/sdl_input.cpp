/*
 * Translates one SDL event at a time into what the widgets understand, and keeps no state between
 * calls. Mouse positions pass through the viewport into canvas units, key presses go through a
 * table of editing keys, and typed or composed text is handed on as it is. Everything else yields
 * nothing.
 */
#include "platform/video/sdl_input.h"

#include <SDL_clipboard.h>
#include <SDL_events.h>

namespace myriad {
namespace {

using Kind = InputEvent::Kind;

InputEvent Paste() {
    char* clipboard = SDL_GetClipboardText();
    InputEvent paste{.kind = Kind::kText, .text = clipboard ? clipboard : ""};
    SDL_free(clipboard);
    return paste;
}

std::optional<InputEvent> KeyEventOf(const SDL_Keysym& key) {
    // Looked at before the switch, where neither V nor Insert has a case. Either Ctrl or Shift key
    // will do, since each mask covers left and right.
    if ((key.sym == SDLK_v && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT))) {
        return Paste();
    }
    switch (key.sym) {
        case SDLK_BACKSPACE: return InputEvent{Kind::kBackspace};
        case SDLK_DELETE: return InputEvent{Kind::kDelete};
        case SDLK_LEFT: return InputEvent{Kind::kLeft};
        case SDLK_RIGHT: return InputEvent{Kind::kRight};
        case SDLK_HOME: return InputEvent{Kind::kHome};
        case SDLK_END: return InputEvent{Kind::kEnd};
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return InputEvent{Kind::kEnter};
        // Keys that type a character arrive a second time as SDL_TEXTINPUT, so they are dropped
        // here.
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> InputEventOf(const SDL_Event& event, const Viewport& view) {
    const auto at = [&](int x, int y) { return view.ToCanvas(Vec2(x, y)); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::kPress : Kind::kRelease,
                              at(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            // A motion event carries the buttons held during it. Without the left one it is mere
            // hovering, which the widgets are not told of.
            if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
            return InputEvent{Kind::kMove, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            return InputEvent{Kind::kWheel, at(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY};
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::kText, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.kind = Kind::kComposition, .text = event.edit.text};
        case SDL_KEYDOWN: return KeyEventOf(event.key.keysym);
        case SDL_WINDOWEVENT:
            // Once the focus is gone the release of a press may never arrive, so the widgets get a
            // cancel instead.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return std::nullopt;
            return InputEvent{Kind::kCancel};
        default: return std::nullopt;
    }
}

}  // namespace myriad
