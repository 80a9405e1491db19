#include "ui/screens/headhunters/perfab_candidate.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/rate.h"
#include "state/roles/role_data.h"
#include "state/save/save_new_role.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/headhunters/hiring.h"
#include "ui/widgets/perfab_role_skill_button.h"
#include "ui/widgets/quality_frame.h"
#include "ui/widgets/role_ranks.h"

namespace myriad {
namespace {

/// The figures of the role panel as they will read once the candidate is hired.
std::string Describe(const SaveNewRoleOne& candidate, const ConfigQualityRoleItem* grade) {
    const RoleDataPtr member = ProspectiveMember(candidate);
    return Format(
        "品质:{0}<br>攻击速度:{1:N}<br>暴击几率:{2}<br>暴击伤害:{3}",
        grade != nullptr ? Format("<color=#{0}>[{1}]</color>", grade->ColorDigits(), grade->name) : "",
        member->SpeedAttack(0), RateToPercentText(member->DoublePercent),
        RateToPercentText(member->DoubleValue));
}

}  // namespace

void PerfabCandidate::Open(std::shared_ptr<SaveNewRoleOne> candidate) {
    saveNewRoleOne = std::move(candidate);
    Owner().SetShown(saveNewRoleOne != nullptr);
    if (!saveNewRoleOne) return;

    const SaveNewRoleOne& offer = *saveNewRoleOne;
    const DescriptionAttributeConfig& ranks = ConfigDescription::configAttribute();
    const ConfigRoleBase& kind = ConfigDescription::configHome().configRoleData.RoleBaseForKind(offer.kind);
    const ConfigQualityRoleItem* grade = ranks.configQualityRole.QualityGrow(offer.grow);

    gameObjectEnable->SetShown(offer.isUsed);
    gameObjectPlay->SetShown(!offer.isUsed);
    gameObjectQuality->SetColor(grade != nullptr ? grade->color : Color{});
    imageHead->SetSprite(kind.head);
    textName->SetText(Format("({0}){1}", ranks.StarName(offer.level), kind.nickname));
    textStars->SetText(StarsText(offer.level));
    textData->SetText(Describe(offer, grade));
    ShowSkills(kind);
}

void PerfabCandidate::ShowSkills(const ConfigRoleBase& kind) {
    const ConfigRoleSkill& skills = ConfigDescription::configHome().configRoleSkill;
    for (std::size_t i = 0; i < listSkills.size(); ++i) {
        listSkills[i]->Load(i < kind.skills.size() ? skills.find(kind.skills[i]) : nullptr);
        listSkills[i]->callback = [](PerfabRoleSkillButton& button) {
            MainCanvasControl::ShowSkillPanel(*button.configSkill);
        };
    }
}

void PerfabCandidate::OnClick(int code) {
    AudioEffectManager::PlayClick();
    if (callback) callback(*this, code);
}

}  // namespace myriad
