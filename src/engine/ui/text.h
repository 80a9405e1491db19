#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/text/text_layout.h"
#include "engine/ui/widget.h"

namespace myriad {

/// Rich text in a box. It asks for the room it needs, and shrinks or wraps when it gets less.
class Text final : public Widget, private BoxContent {
public:
    /// Costs a comparison when the text is unchanged.
    void SetText(std::string_view markup);
    const std::string& GetText() const { return text; }
    /// What the player reads: without tags, and with `<br>` as a line feed.
    std::string Plain() const;

    void SetStyle(const TextStyle& newStyle);
    const TextStyle& Style() const { return style; }
    void SetColor(Color color);
    /// Off, tags are shown as they are: for what the player typed.
    void SetRich(bool isRich);

    /// The height that the text needs at the box's present width.
    float PreferredHeight();
    /// Whether it runs out of its box even at its least size.
    bool Overflows() { return Fitted().Overflows(); }
    /// The target of the link under a point of the canvas.
    std::optional<std::string> LinkAt(Vec2 point);

private:
    void OnAttach() override { Box::Of(Owner()).SetContent(*this); }
    void OnDraw(Painter& painter, const DrawState& state) override;
    Vec2 NaturalSize(float widthLimit) override;

    void Changed();
    Rect TextArea() const { return GetBox().Area().Shrunk(GetBox().GetFlow().padding); }
    const TextLayout& Fitted() { return LaidOutIn(TextArea().Size()); }
    const TextLayout& LaidOutIn(Vec2 room);

    std::string text;
    TextStyle style;
    bool rich = true;
    TextLayout layout;
    std::optional<Vec2> layoutRoom;  ///< The room that `layout` was set for; unset when it is stale.
};

}  // namespace myriad
