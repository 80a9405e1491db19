/*
 * Fills one row of the mission list and reports its clicks. Load sets what stays the same for a
 * mission, namely icon, description and award, while ShowProgress also runs from OnFrame and so
 * follows progress and claims without a reload. The row carries out no claim itself: it passes
 * itself and a code to its callback. The lock has no field of its own and is read back from the
 * button that is shown.
 */
#include "ui/screens/missions/perfab_mission_item.h"

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/numbers/big_integer.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "state/save/save_mission.h"
#include "tables/config_description.h"
#include "tables/mission_config.h"

namespace myriad {
namespace {

/// The head of the boss of that name, or the mark of any boss.
std::string_view BossIcon(const std::string& name) {
    const auto* boss = ConfigDescription::configMap().configLodeData.find(name);
    // A name that the table lacks gives the zero avatar, which then goes through the same switch
    // as a known boss.
    switch (boss != nullptr ? boss->avatar : MonsterAvatar{}) {
        case MonsterAvatar::MA_FireBoss: return "heads/fire_boss";
        case MonsterAvatar::MA_PlantBoss: return "heads/plant_boss";
        case MonsterAvatar::MA_DesertBoss: return "heads/desert_boss";
        case MonsterAvatar::MA_IceBoss: return "heads/ice_boss";
        default: return "maps/boss_mark";
    }
}

std::string_view IconOf(const ConfigMissionItem& mission) {
    constexpr int kGoldenDice = 2;
    switch (mission.kind) {
        using enum emMissionKind;
        case MK_Map_Fire_Killers: return "icons/map_fire";
        case MK_Map_Forest_Killers: return "icons/map_forest";
        case MK_Map_Desert_Killers: return "icons/map_desert";
        case MK_Map_Ice_Killers: return "icons/map_ice";
        case MK_Map_Boss_Killers: return BossIcon(mission.txt_value);
        // Dice missions share one kind; an int_valueA of 2 selects the golden dice, any other
        // number the plain ones.
        case MK_Map_Dices: return mission.int_valueA == kGoldenDice ? "icons/golden_dice" : "icons/dice";
        case MK_Map_GameBoxs: return "icons/chest";
        case MK_Map_Equipt_Upgrades: return "icons/upgrade";
        case MK_Map_Eggs_Get: return "icons/egg";
        case MK_Map_Evolution_Counts: return "icons/tab_evolution";
        case MK_Map_Equipt_UpgradeMax: return "icons/reforge";
    }
    // For a kind without a case above, so that a row still gets a picture.
    return "icons/missions";
}

// Describes a single payment, n = 1, whatever a claim later multiplies it by. A mission without an
// award entry leaves the first part empty, and the card line is added only if a collection is
// named.
std::string DescribeAward(const ConfigMissionItem& row) {
    const ConfigMissionAward* award = row.configMissionAward();
    std::string text = award ? award->AwardToString(1, GameState().PetChipFactor()) : "";
    if (!row.collection.empty()) text += Format("<br>藏品[{0}]", row.collection);
    return text;
}

}  // namespace

// Taken is tested before complete: a claimed mission is usually both, and must read as claimed and
// stay disabled.
void ShowClaimState(Button& button, Text& label, bool isTaken, bool isComplete) {
    button.SetInteractable(isComplete && !isTaken);
    label.SetText(isTaken ? "已领取" : isComplete ? "领取奖励" : "未完成");
}

void PerfabMissionItem::Load(std::shared_ptr<SaveMissionItem> mission) {
    saveMissionItem = std::move(mission);
    // Hiding is more than looks: ShowProgress dereferences the mission unchecked and must not run
    // for a row without one.
    Owner().SetShown(saveMissionItem != nullptr);
    if (!saveMissionItem) return;
    const ConfigMissionItem& row = *saveMissionItem->configMissionItem();
    icon->SetSprite(IconOf(row));
    textDesc->SetText(row.des);
    textAward->SetText(DescribeAward(row));
    ShowProgress();
}

void PerfabMissionItem::ShowProgress() {
    const SaveMissionItem& mission = *saveMissionItem;
    const int target = mission.configMissionItem()->int_value;
    // Progress can run past the target, so it is capped: a value of 130 against 100 shows as
    // 100/100. The button goes by isComplete, not by this number.
    const int done = std::min(mission.value, target);
    // Once claimed, the counter is dropped and the name stands alone.
    textName->SetText(mission.isAward ? mission.name : Format("{0}({1}/{2})", mission.name, done, target));
    progress->SetValue(static_cast<float>(Ratio(done, target)));
    ShowClaimState(*button, *textButton, mission.isAward, mission.isComplete());
}

// The owner of the row must have set the callback by now, as calling an empty std::function
// throws.
void PerfabMissionItem::OnClick() { callback(*this, kClaim); }

// The buttons are swapped before the report, so IsLock already gives the new state inside the
// callback.
void PerfabMissionItem::OnClickLock(int cd) {
    buttonLock->SetShown(cd != 0);
    buttonUnlock->SetShown(cd == 0);
    callback(*this, kLockChanged);
}

// Whatever shows or hides buttonLock changes the lock. Load leaves it alone, so the lock belongs
// to the row and not to the mission in it.
bool PerfabMissionItem::IsLock() const { return buttonLock->IsShown(); }

}  // namespace myriad
