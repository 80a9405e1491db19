#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace myriad {

class PerfabHeart;
class Rigidbody2D;
class SpriteRenderer;
class Text;

/// The ship on the field. Its object stays at the landing place; flight moves a child.
class PerfabMotherShip final : public Component {
public:
    Ref<Text> textHP;
    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Ref<PerfabHeart>> hearts;
    /// The area in which roles count as aboard; added with the component.
    Ref<Rigidbody2D> area;

    Vec2 Position() const;
    void SetMaxHearts(int count);
    void SetHearts(int count);
    void SetSpriteColor(Color color);

private:
    void OnAttach() override;
    void OnStart() override;
};

}  // namespace myriad
