/*
 * Shows the ship's hearts, tint and hit points, and tells roles when they enter or leave its area.
 * The area is created in OnAttach, and Position reads it, so Position must not be called earlier.
 */
#include "battle/ship/perfab_mother_ship.h"

#include "battle/battle_rules.h"
#include "battle/field.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/ship/perfab_heart.h"
#include "engine/gfx/sprite_renderer.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"

namespace myriad {
namespace {

constexpr Rigidbody2D::Shape kArea{
    .radius = 0.8f, .isTrigger = true, .layer = kShipLayer, .touches = kRoleLayer};

void MarkAboard(Rigidbody2D& body, bool isAboard) {
    // Bodies without a PerfabHomeRole are passed over.
    if (auto* role = body.Owner().Get<PerfabHomeRole>()) role->isAreaShip = isAboard;
}

}  // namespace

Vec2 PerfabMotherShip::Position() const { return area->Position(); }

// Hides whole hearts beyond the maximum, then lights all that remain, so a lower current count
// must be set afterwards. With five hearts, SetMaxHearts(3) and then SetHearts(2) show three, two
// of them red.
void PerfabMotherShip::SetMaxHearts(int count) {
    for (int i = 0; i < std::ssize(hearts); ++i) hearts[i]->Owner().SetShown(i < count);
    SetHearts(count);
}

void PerfabMotherShip::SetHearts(int count) {
    for (int i = 0; i < std::ssize(hearts); ++i) hearts[i]->SetStatus(i < count);
}

void PerfabMotherShip::SetSpriteColor(Color color) { spriteRenderer->Owner().tint = color; }

void PerfabMotherShip::OnAttach() {
    area = Owner().Add<Rigidbody2D>(kArea);
    area->onTriggerEnter = [](Rigidbody2D& body) { MarkAboard(body, true); };
    area->onTriggerExit = [](Rigidbody2D& body) { MarkAboard(body, false); };
}

void PerfabMotherShip::OnStart() {
    // Monsters attack only roles, so the ship never loses a point.
    const int hp = MonsterTable().hpMotherShip;
    textHP->SetText(Format("{0}/{1}", hp, hp));
}

}  // namespace myriad
