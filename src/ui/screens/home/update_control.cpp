#include "ui/screens/home/update_control.h"

#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/home_config.h"
#include "ui/screens/home/layer_home.h"
#include "ui/widgets/perfab_head_view.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

void ShowOneOf(Text& plain, Text& red, bool isAffordable, std::string_view text) {
    plain.SetShown(isAffordable);
    red.SetShown(!isAffordable);
    (isAffordable ? plain : red).SetText(text);
}

}  // namespace

void UpdateControl::SetRoleData(RoleDataPtr role) {
    roleData = std::move(role);
    Owner().SetShown(roleData != nullptr);
    ReloadEquip();
}

void UpdateControl::ReloadEquip() {
    if (!roleData) return;
    for (int kind = 0; kind < std::ssize(listPackageItem); ++kind) {
        listPackageItem[kind]->SetRoleItem(roleData->enumEquipIndex(kind));
    }
}

void UpdateControl::OnClick(int code) {
    AudioEffectManager::PlayClick();
    if (callback) callback(*this, code);
}

void UpdateControl::OnFrame() {
    if (roleData) ShowRole();
    if (textHire) ShowHire();
}

void UpdateControl::ShowRole() const {
    buttonUnLook->SetShown(layerHome && layerHome->roleDataSelect == roleData);
    perfabHeadView->LoadRoleData(roleData);
    textName->SetText(roleData->FormatNameQuality());
    const auto show = [this](int row, std::string_view word, int level, const BigInteger& value,
                             const BigInteger& price) {
        textDataTitle[row]->SetText(Format("{0}(lv{1})", word, level));
        ShowOneOf(*textData[row], *textDataRed[row], GameState().money() >= price,
                  BigIntegerExtends::BToS(value));
    };
    show(0, GlobalRole::PN, roleData->PowerLevel(), roleData->RoleAttack(), roleData->PowerPrice());
    show(1, GlobalRole::EN, roleData->EnergyLevel(), roleData->energy, roleData->EnergyPrice());
}

void UpdateControl::ShowHire() const {
    const GlobalRole& state = GameState();
    const auto size = std::ssize(state.listRoleData);
    const int cap = std::min(state.limitRoleMax(), ConfigRoleData::MaxRoleCount);
    if (size < cap) {
        const BigInteger price = state.scoreHire();
        ShowOneOf(*textHire, *textHireRed, state.score() >= price,
                  Format("雇佣新队员<br>队员数量{0}/{1}<br>价格:<sprite=1>{2}", size, cap,
                         BigIntegerExtends::BToS(price)));
    } else {
        const bool canGrow = size < ConfigRoleData::MaxRoleCount;
        ShowOneOf(
            *textHire, *textHireRed, false,
            Format(canGrow ? "雇佣新队员<br>队员数量{0}/{1}" : "雇员达到上限<br>队员数量{0}/{1}", size, cap));
    }
}

}  // namespace myriad
