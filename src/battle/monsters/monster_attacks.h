#pragma once

#include "engine/core/template.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabBullet;
class PerfabHomeLode;
class PerfabHomeRole;

/// A monster's attacks: their clocks, and what each does at the frame where it lands.
class MonsterAttacks {
public:
    explicit MonsterAttacks(PerfabHomeLode& monster) : monster(monster) {}

    Template<PerfabBullet> perfabBullet;  ///< The tree's.
    Template<PerfabBullet> perfabFireBossBullet;
    Template<> effectAttackStoneXBg;
    Template<> effectAttackStoneXGog;
    Template<> effectFireBossNormal;
    Template<> effectAttackTreeBoss;
    Template<> effectBombSpider;

    void Init(const BigInteger& attackPower);
    void UpdateClocks(float dt) {
        time_free_attaked_game += dt;
        time_fireBoss_Ultimate += dt;
    }
    bool IsReady() const { return time_free_attaked_game > time_rate_attacked; }
    bool IsUltimateReady() const;
    void RestartCooldown() { time_free_attaked_game = 0; }
    void RestartUltimate() { time_fireBoss_Ultimate = 0; }

    void Strike();
    void Shoot();
    /// The bomb spider explodes at its last.
    void Blink();
    void FireRain();
    void IceStrike();

    BigInteger power;
    BigInteger power_base;  ///< As spawned.
    float time_rate_attacked = 0;
    float distace_attaked = 0;

private:
    void StrikeOne(PerfabHomeRole& role);
    void StrikeArea(bool takesCounter);
    void ShowStrike() const;
    bool IsAreaAttack() const;

    PerfabHomeLode& monster;
    float time_free_attaked_game = 0;  ///< Since the last attack began or ended.
    float time_fireBoss_Ultimate = 0;  ///< Since the last ultimate.
    int flickerCount = 0;
};

}  // namespace myriad
