/*
 * Fills the skill window with an icon, a name and a text whose number combines the configured base
 * with the bonuses held now. Open does this once per call through Describe, so a bonus gained
 * while the window is up appears only at the next opening.
 */
#include "ui/main_canvas/skill_panel.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

std::string Describe(const ConfigSkill& skill) {
    const ConfigRoleData& roles = ConfigDescription::configHome().configRoleData;
    const BonusTable& bonus = GameState().bonus;
    const auto sum = [&](const BigInteger& base, int added) { return Format(skill.info, base + added); };
    // The rate and the bonus are both in hundredths and are added before the division: 250 with a
    // bonus of 50 is shown as 3.
    const auto percent = [&](const BigInteger& rate, int added) {
        return Format(skill.info, (rate + added) / 100);
    };

    switch (skill.kind) {
        case emRoleSkill::RS_Brave_Skill1:
            return Format(skill.info, roles.configBraveSkill.time + bonus.fEvolutionBraveSkillTime);
        case emRoleSkill::RS_Brave_Skill2: {
            // An empty strike list counts as a base of 0, which leaves the bonus alone to be
            // shown; otherwise only the first strike is quoted.
            const std::vector<int>& strikes = roles.configBraveSkill.power_percent;
            return percent(strikes.empty() ? 0 : strikes.front(), bonus.nEvolutionBraveAttackAdd);
        }
        case emRoleSkill::RS_Flower_Skill1:
            return percent(roles.configFlowerSkill.percent, bonus.nEvolutionFlowerSkill);
        case emRoleSkill::RS_Flower_Skill2:
            return sum(roles.configBulletFlower.divide, bonus.nEvolutionFlowerBulletDivides);
        case emRoleSkill::RS_Robot_Skill1:
            return Format(skill.info, roles.configRobotSkill.distance + bonus.fEvolutionRobotSkillRadius);
        // Has no value to insert, so its text is returned below as it stands in the table.
        case emRoleSkill::RS_Robot_Skill2: break;
        case emRoleSkill::RS_Hunter_Skill1: return sum(1, bonus.nEvolutionHunterLineCouns);
        case emRoleSkill::RS_Hunter_Skill2:
            return percent(roles.configHunterSkill.power_percent, bonus.nEvolutionHunteRobotPower);
    }
    return skill.info;
}

}  // namespace

void SkillPanel::Open(const ConfigSkill& skill) {
    AudioEffectManager::PlayOpenUI();
    Owner().Show();
    imageIconSkillInfo->SetSprite(skill.icon);
    textSkillInfoName->SetText(skill.name);
    textSkillInfoData->SetText(Describe(skill));
}

}  // namespace myriad
