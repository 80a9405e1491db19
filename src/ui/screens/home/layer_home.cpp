#include "ui/screens/home/layer_home.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/headhunters/hiring.h"
#include "ui/screens/home/level_purchase.h"
#include "ui/screens/home/update_control.h"
#include "ui/widgets/perfab_role_skill_button.h"

namespace myriad {
namespace {

std::string WithBonus(const BigInteger& base, const BigInteger& added) {
    const std::string text = BigIntegerExtends::BToS(base);
    return added == 0 ? text : Format("{0}(+{1})", text, BigIntegerExtends::BToS(added));
}

}  // namespace

void LayerHome::OnStart() {
    SwitchUpgrade();
    ReloadPlayer();
    updateControlsHire->callback = Bound(*this, &LayerHome::OnEventRoleUpgrade);
    for (const Ref<UpdateControl>& card : updateControls) {
        card->callback = updateControlsHire->callback;
        card->layerHome = this;
    }
}

void LayerHome::OnFrame() {
    if (roleDataSelect) {
        ShowAttributes(*roleDataSelect);
        ShowPrices(*roleDataSelect);
    }
    for (const RoleDataPtr& role : GameState().listRoleData) role->CalculatePrice(false);
}

void LayerHome::ReloadPlayer() {
    const std::vector<RoleDataPtr>& team = GameState().listRoleData;
    for (std::size_t i = 0; i < updateControls.size(); ++i) {
        updateControls[i]->SetRoleData(i < team.size() ? team[i] : nullptr);
    }
}

void LayerHome::SwitchUpgrade() {
    textSwitch->SetText(Format("X{0}", GameState().switchUpgrade));
    GameState().CalculateTotalPrice(true);
}

void LayerHome::OnClick(int code) {
    if (code == kHelp) return MainCanvasControl::ShowInstructions("人物详情");
    AudioEffectManager::PlayClick();
    switch (code) {
        case kSwitchStep: {
            int& step = GameState().switchUpgrade;
            step = step == 1 ? 10 : step == 10 ? 100 : 1;
            SwitchUpgrade();
            break;
        }
        case kDismiss: AskToDismiss(); break;
        case kCloseInfo: CloseLook(); break;
        case kBuyPower:
        case kBuyEnergy:
            if (roleDataSelect)
                BuyLevels(*roleDataSelect, code == kBuyPower ? LevelKind::kPower : LevelKind::kEnergy);
            break;
    }
}

void LayerHome::CloseLook() {
    roleDataSelect.reset();
    gameObjectInfo->Hide();
}

void LayerHome::OnEventRoleUpgrade(UpdateControl& card, int code) {
    switch (code) {
        case UpdateControl::kLook: OpenRoleInfoPanle(card.roleData); break;
        case UpdateControl::kUnlook: CloseLook(); break;
        case UpdateControl::kHire:
            MainCanvasControl::Instance()->OpenHeadhunters(
                [reload = Bound(*this, &LayerHome::ReloadPlayer)](int) { reload(); });
            break;
    }
}

void LayerHome::OpenRoleInfoPanle(RoleDataPtr role) {
    roleDataSelect = std::move(role);
    gameObjectInfo->Show();
    for (const auto& button : contentRoleSkills->Children()) button->Hide();
    for (const std::string& name : roleDataSelect->configRoleBase->skills) {
        if (PerfabRoleSkillButton* button = FindRoleSkill(name)) button->Owner().Show();
    }
}

PerfabRoleSkillButton* LayerHome::FindRoleSkill(const std::string& name) {
    const auto [entry, isNew] = mapRoleSkills.try_emplace(name);
    const ConfigSkill* skill = isNew ? ConfigDescription::configHome().configRoleSkill.find(name) : nullptr;
    if (skill != nullptr) {
        entry->second = perfabRoleSkillButton.Create(*contentRoleSkills);
        entry->second->Load(skill);
        entry->second->callback = OnClickShowRoleSkill;
    }
    return entry->second.Get();
}

void LayerHome::OnClickShowRoleSkill(PerfabRoleSkillButton& button) {
    MainCanvasControl::ShowSkillPanel(*button.configSkill);
}

void LayerHome::ShowAttributes(const RoleData& role) const {
    head->SetSprite(role.configRoleBase->head);
    textName->SetText(role.FormatStarNameQuality());
    buttonRemoveRole->SetInteractable(GameState().listRoleData.size() > 1);
    const std::string values[] = {
        BigIntegerExtends::BToS(role.energy),
        BigIntegerExtends::BToS(role.RoleAttack()),
        Format("{0:N}", role.MetresRun(0)),
        Format("{0:N}", role.SpeedAttack(0)),
        RateToPercentText(role.DoublePercent),
        RateToPercentText(role.DoubleValue),
        WithBonus(role.role_power, role.power_add),
        WithBonus(role.role_energy, role.energy_add),
        Format("{0}%", role.work_SkillTime / 100),
        Format("{0:F}%", static_cast<double>(role.work_DefensePercent) * 100 / RoleData::kDefenceOne),
    };
    for (std::size_t i = 0; i < std::size(values); ++i) textInfoData[i]->SetText(values[i]);
}

void LayerHome::ShowPrices(const RoleData& role) const {
    const auto show = [&](int row, std::string_view word, int level, const BigInteger& price) {
        textRoleInfo[row]->SetText(Format("{0}(lv.{1})", word, level));
        textRoleInfoAdd[row]->SetText(Format("+{0}", GameState().switchUpgrade));
        textRoleInfoPrice[row]->SetText(price == 0 ? "最高等级"
                                                   : Format("<sprite=0>{0}", BigIntegerExtends::BToS(price)));
        textRoleInfoUpgrade[row]->SetInteractable(price != 0 && GameState().money() >= price);
    };
    show(0, GlobalRole::P, role.PowerLevel(), role.PowerPrice());
    show(1, GlobalRole::E, role.EnergyLevel(), role.EnergyPrice());
}

void LayerHome::AskToDismiss() {
    if (GameState().listRoleData.size() <= 1)
        return MainCanvasControl::MessageBoxOK("解雇失败", "至少保留一个队员");
    if (!roleDataSelect) return;
    std::string text = Format("确定该角色退役吗？<br>\n<color=#F0DC7E>{0}</color>将会离开您的队伍！",
                              roleDataSelect->nickname());
    if (GameState().CountFreePackages() < roleDataSelect->CouontEquips()) {
        text += "<br><color=red>(当前背包空间不足，多余的角色装备将会被丢弃，您确定继续操作吗？)</color>";
    }
    MainCanvasControl::Confirm(Bound(*this, &LayerHome::Dismiss, roleDataSelect), "队员退役", text);
}

void LayerHome::Dismiss(const RoleDataPtr& role) {
    if (!DismissRole(role)) return;
    ReloadPlayer();
    CloseLook();
}

}  // namespace myriad
