#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/template.h"
#include "engine/physics/stepped_position.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabHomeLode;
class PerfabHomeMap;
class PerfabHomeRole;
struct ConfigLodeItem;

/// Any projectile. `MapProjectiles::AddBullet` makes one, and one of the arming calls gives it its kind.
class PerfabBullet final : public Component {
public:
    enum emBulletKind { BK_FormMonster, BK_FormRole, BK_FormFireBoss, BK_FormHome, BK_FormRoleDir };

    /// The visible body, a child. That of a falling blast is hidden while it waits, then comes up the
    /// bullet's own y axis from -10, the bullet being turned almost upside down.
    Ref<Object> gameObjectBullet;
    std::vector<Ref<Object>> gameObjectsEffectOpen;  ///< Hidden while visual effects are off.
    Template<> gameObjectEffect;                     ///< The impact; optional.
    bool turnsToHeading = false;                     ///< Its x axis points where it flies.
    bool soundEffectHitPlay = false;                 ///< The destroy sound plays only after a real hit.
    std::string soundEffectBurn, soundEffectDestory, soundEffectDivision, soundEffectHit;

    /// A monster's shot, which follows its role.
    void Bullet(PerfabHomeLode& monster, PerfabHomeRole& role, const BigInteger& damage, float shotSpeed);
    /// The fire boss's blast, which falls on the bullet's place after `wait` seconds.
    void BulletDown(PerfabHomeLode& monster, const BigInteger& damage, float angel, float fAOE, float wait);
    /// A flower's homing shot, which splits into copies of `child`.
    void BulletHoming(PerfabHomeRole& flower, PerfabHomeLode& monster, Template<PerfabBullet> child);
    /// A hunter's shot, which strikes every monster within `halfWidth` of its line.
    void BulletPiercing(PerfabHomeRole& hunter, Vec2 direction, float shotSpeed, float halfWidth);
    /// The ship's shot, which bursts at `target`.
    void BulletHome(Vec2 target, const BigInteger& damage, float shotSpeed, float radius);

    Vec2 Position() const { return position.Now(); }
    void SetPosition(Vec2 point);
    /// What is left of a shooter's `fullPower` in this bullet's next strike.
    BigInteger SpendPower(const BigInteger& fullPower);
    void PlayHitSound() const;
    void AddBulletEffect(Vec2 point, float scale = 1) const;

    Ref<PerfabHomeMap> homeMap;
    Signal<PerfabBullet&> callbackDestroy;
    emBulletKind kindBullet = BK_FormMonster;
    Ref<PerfabHomeRole> fromRole;
    BigInteger power;
    float distance = 0;     ///< How far a flower's shot splits; half the width of a hunter's line.
    int AmountAttaked = 0;  ///< Strikes that a piercing bullet has made.

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnBeforeDraw() override;
    void OnDestroy() override;

    void HomeOn(PerfabHomeLode& monster);
    void TurnTo(Vec2 direction);
    /// Moves one step, and says whether that was enough to be there.
    bool Approach(Vec2 point);
    void MoveTo(Vec2 point);
    void FlyAtRole();
    void FlyAtMonster();
    void Fall();
    void FlyToPoint();
    void Pierce();

    void HitRole(PerfabHomeRole& role);
    void HitMonster(PerfabHomeLode& monster);
    void Split();
    void AddChildBullet(PerfabHomeLode& monster);
    void Miss();
    void RunOver();

    SteppedPosition position;
    Vec2 posTarget{0, 0};
    Vec2 targetDir{0, 0};
    float speed = 1;
    float radiusAOE = 1;
    float wait_time = 0;
    bool isMother = false;  ///< The shooter's own shot, not a splinter of one.
    Template<PerfabBullet> perfabBulletChild;
    Ref<PerfabHomeLode> targetMonster;
    Ref<PerfabHomeRole> targetRole;
    Ref<PerfabHomeLode> formMonster;
    const ConfigLodeItem* stunningKind = nullptr;  ///< Of a blast's boss, which the blast may outlive.
    BigInteger bigMemoryPower;
    std::int64_t hunterlineCount = 0;  ///< Strikes after the first that keep the full power.
};

}  // namespace myriad
