/*
 * Drives the brave's blessing and the power of its combo strikes. Update counts either the
 * blessing down or the wait up, and Open starts a blessing once the wait is over. BeginStrike sets
 * bigBravePower before the hit, and OnStrikeLanded adds a god brave's stack after it, so a stack
 * helps only later strikes.
 */
#include "battle/roles/skills/brave_skill.h"

#include "battle/battle_rules.h"
#include "battle/effects/effect_switch.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/animation/animator.h"
#include "tables/row_access.h"

namespace myriad {

BraveSkill::BraveSkill(PerfabHomeRole& role)
    : RoleSkill(role), configBraveSkill(RoleTable().configBraveSkill) {}

float BraveSkill::Haste() const {
    return isBlessed ? static_cast<float>(RateToFactor(configBraveSkill.percent)) : 0;
}

void BraveSkill::Update(float dt) {
    if (!isBlessed) {
        timeBraveCD += dt;
    } else if ((timeBrave -= dt) < 0) {
        timeBraveCD = 0;
        SetBlessed(false);
    }
    if (time_god > 0 && (time_god -= dt) <= 0) counts_god = 0;
}

bool BraveSkill::Open() {
    if (isBlessed || timeBraveCD <= CDTimeBraveSkill()) return false;
    timeBrave = configBraveSkill.time + Bonus().fEvolutionBraveSkillTime;
    // Hidden in the template, so it is shown before SetBlessed sets its "open" trigger.
    role.animatorBrave->Owner().Show();
    role.gameObjectBraveSkillEffect->SetShown(EffectsAreOn());
    SetBlessed(true);
    role.DoSkill();
    return true;
}

bool BraveSkill::BeginStrike(int frame) {
    const int* rate = RowAt(configBraveSkill.power_percent, frame);
    // A frame without a row refuses the strike, and Melee then leaves isHitIn false.
    if (rate == nullptr) return false;
    bigBravePower = AtLeastOne(ApplyRate(role.Power(), BigInteger(*rate) + Bonus().nEvolutionBraveAttackAdd));
    // A whole rate, not an increase: 12000 turns 3200 into 3840.
    if (counts_god > 0) bigBravePower = ApplyRate(bigBravePower, power_god_add());
    return true;
}

void BraveSkill::OnStrikeLanded() {
    if (!role.roleData->isGodRole()) return;
    counts_god = SaturatingAdd(counts_god, 1);
    time_god = configBraveSkill.reset_time_god;
}

float BraveSkill::GodBarFill() const { return time_god / configBraveSkill.reset_time_god; }

void BraveSkill::SetBlessed(bool on) {
    isBlessed = on;
    role.gameObjectBraveSkill->SetShown(on);
    role.animatorBrave->SetTrigger(on ? "open" : "close");
}

float BraveSkill::CDTimeBraveSkill() const { return Shortened(configBraveSkill.time_cd); }

// With 7 stacks and 3 god braves, 3 count.
int BraveSkill::power_count_god_add() const { return std::min(counts_god, role.CountRoleGodForKind()); }

std::int64_t BraveSkill::power_god_add() const {
    return configBraveSkill.GetPowerAddGod(power_count_god_add());
}

}  // namespace myriad
