#pragma once

#include <string_view>

#include "engine/gfx/painter.h"
#include "engine/ui/widget.h"

namespace myriad {

/// A sprite in a box. A nine-sliced one fills the box and asks for no room; any other asks for its own size.
class Image final : public Widget, private BoxContent {
public:
    enum class Fit {
        kContain,  ///< Whole and undistorted.
        kCover,    ///< Undistorted over the whole box, which should clip.
        kStretch,
        kSolid,  ///< No sprite: the box is filled with the colour.
    };

    /// False, and nothing is shown, when there is no such sprite.
    bool SetSprite(std::string_view path);
    void SetSprite(const Sprite* newSprite);
    const Sprite* GetSprite() const { return sprite; }
    /// The sprite's own size; zero without one.
    Vec2 NativeSize() const;

    SpriteStyle style;
    Fit fit = Fit::kContain;
    bool grey = false;

private:
    void OnAttach() override { Box::Of(Owner()).SetContent(*this); }
    void OnDraw(Painter& painter, const DrawState& state) override;
    Vec2 NaturalSize(float widthLimit) override;
    bool KeepsShape() const;

    const Sprite* sprite = nullptr;
};

}  // namespace myriad
