#include "engine/ui/text.h"

#include "engine/gfx/painter.h"

namespace myriad {
namespace {

/// Layout arithmetic may hand back a hair less than was measured, which must not shrink the text.
constexpr float kSlack = 0.05f;

}  // namespace

void Text::SetText(std::string_view markup) {
    if (text == markup) return;
    text = markup;
    Changed();
}

std::string Text::Plain() const { return rich ? PlainText(text) : text; }

void Text::SetStyle(const TextStyle& newStyle) {
    if (style == newStyle) return;
    style = newStyle;
    Changed();
}

void Text::SetColor(Color color) {
    if (style.color == color) return;
    style.color = color;
    layoutRoom.reset();
}

void Text::SetRich(bool isRich) {
    if (std::exchange(rich, isRich) != isRich) Changed();
}

float Text::PreferredHeight() {
    GetBox().Settle();
    return NaturalSize(TextArea().width).y;
}

std::optional<std::string> Text::LinkAt(Vec2 point) {
    return Fitted().LinkAt(Owner().WorldMatrix().Inverse().Apply(point), TextArea());
}

void Text::OnDraw(Painter& painter, const DrawState& state) {
    if (!text.empty()) painter.DrawText(Fitted(), TextArea(), state);
}

Vec2 Text::NaturalSize(float widthLimit) { return LaidOutIn({widthLimit, kUnbounded}).Size(); }

void Text::Changed() {
    layoutRoom.reset();
    GetBox().ContentChanged();
}

const TextLayout& Text::LaidOutIn(Vec2 room) {
    room += kSlack;
    // Lines that were set for a room hold for any smaller one that they fit.
    const bool holds =
        layoutRoom == room || (layoutRoom && room.x <= layoutRoom->x && room.y <= layoutRoom->y &&
                               layout.Size().x <= room.x && layout.Size().y <= room.y);
    if (!holds) {
        layout.Set(text, style, room, rich);
        layoutRoom = room;
    }
    return layout;
}

}  // namespace myriad
