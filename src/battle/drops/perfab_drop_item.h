#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/math/geometry.h"

namespace myriad {

class RoleItem;
class SpriteRenderer;
class WeaponParticleContorl;

/// A dropped item or fragment: it pops out, rests, then flies to the ship.
class PerfabDropItem final : public Component {
public:
    using Callback = std::function<void(PerfabDropItem&)>;
    enum Look { kEquipment, kChip, kBigChip, kLookCount };

    Ref<SpriteRenderer> icon;
    Ref<WeaponParticleContorl> weaponParticleContorl;
    Ref<Object> effectDropItem;  ///< Hidden in the template.
    Ref<Object> effectDropChip;  ///< Hidden in the template.
    std::array<Ref<Object>, kLookCount> icons;

    void RunToTarget(Vec2 target, std::shared_ptr<RoleItem> item, Callback onArrival);
    void ChipRunToTarget(Vec2 target, bool isBigChip, Callback onArrival);

    std::shared_ptr<RoleItem> roleItem;  ///< None for a fragment.

private:
    enum class Status { kPopping, kResting, kFlying };

    void OnStart() override;
    void OnFrame() override;
    void Launch(Look look, Vec2 target, Callback onArrival);
    void Enter(Status next);
    void Close();

    Callback callback;
    Status status = Status::kPopping;
    float wait = 0;  ///< Seconds in the current status.
    Vec2 posTarget{0, 0};
    Vec2 posA{0, 0}, posB1{0, 0}, posB{0, 0}, posC{0, 0};  ///< The curve on which it pops out.
};

}  // namespace myriad
