#include "ui/screens/menu/layer_statistics.h"

#include "engine/core/app_services.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/arithmetic.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

std::string Line(std::string_view format, const BigInteger& value) {
    return Format(format, BigIntegerExtends::BToS(value));
}

void Fill(const std::vector<Ref<Text>>& texts, std::initializer_list<std::string> lines) {
    auto text = texts.begin();
    for (std::string line : lines) {
        // The value stands out from its label.
        (*text++)->SetText(line.insert(line.find(':') + 1, "<color=white>"));
    }
}

void DeleteSaveAndQuit() {
    GameState().ResetData();
    GameState().Save();
    // The battle runs on until the exit, and none of it may reach the fresh save.
    GameState().lockSave = true;
    AppServices::Instance()->Quit();
}

}  // namespace

void LayerStatistics::OnEnable() {
    totalLevel = 0;
    for (const RoleDataPtr& role : GameState().listRoleData) {
        totalLevel += std::int64_t{role->PowerLevel()} + role->EnergyLevel();
    }
}

void LayerStatistics::OnFrame() {
    if (gameObjectsData[0]->IsShown()) ShowIncome();
    if (gameObjectsData[1]->IsShown()) ShowTeam();
    if (gameObjectsData[2]->IsShown()) ShowJourney();
}

void LayerStatistics::ShowObject(std::size_t section) {
    AudioEffectManager::PlayClick();
    gameObjectsData[section]->SetShown(!gameObjectsData[section]->IsShown());
}

void LayerStatistics::OnEventDeleteSave() {
    MainCanvasControl::Confirm(DeleteSaveAndQuit, "危险操作", "您确定要删除游戏数据，并且退出游戏吗?");
}

void LayerStatistics::ShowIncome() const {
    const GlobalRole& state = GameState();
    const SaveAchievement& totals = state.saveAchievement();
    Fill(textA, {
                    Line("历史金币总收入:{0}", totals.moneyTotal),
                    Line("本轮金币收入:{0}", state.money()),
                    Line("历史总消耗金币:{0}", totals.moneyTotalUsed),
                    Line("精华总收入:{0}", totals.scoreTotal),
                    Line("卖出装备精华收入:{0}", totals.scoreTotalForWeapon),
                    Line("小游戏精华收入:{0}", totals.scoreTotalForSimgame),
                    Line("离线金币总收入:{0}", totals.moneyTotalForOffline),
                    Line("金币秒收益:{0}", state.moneySeconds()),
                    Format("精华秒收益:{0}", state.secondsScore()),
                    Format("最高科技点收益:{0}", state.evolutionSeconds()),
                });
}

void LayerStatistics::ShowTeam() const {
    const SaveAchievement& totals = GameState().saveAchievement();
    Fill(textB, {
                    Format("二维总等级:{0}", totalLevel),
                    Format("力量历史最高总等级:{0}", totals.powerLevelTotalMax),
                    Format("体质历史最高总等级:{0}", totals.energyLevelTotalMax),
                    Format("获得装备总数量:{0}", totals.TotalEquips),
                    Format("获得白色装备总数量:{0}", totals.TotalEquipsQuality[0]),
                    Format("获得绿色装备总数量:{0}", totals.TotalEquipsQuality[1]),
                    Format("获得蓝色装备总数量:{0}", totals.TotalEquipsQuality[2]),
                    Format("获得紫色装备总数量:{0}", totals.TotalEquipsQuality[3]),
                    Format("获得橙色装备总数量:{0}", totals.TotalEquipsQuality[4]),
                    Format("历史招募总人数:{0}", totals.TotalRole),
                    Format("历史解雇总人数:{0}", totals.TotalRoleDismiss),
                    Line("点击总伤害:{0}", totals.attackTotal),
                });
}

void LayerStatistics::ShowJourney() const {
    const GlobalRole& state = GameState();
    const SaveAchievement& totals = state.saveAchievement();
    Fill(textC, {
                    Format("游戏在线时长:{0}", VTUtils::FormatTime(TruncateToInt64(totals.TotalGameTime))),
                    Format("游戏登陆总天数:{0}", totals.timeGameDays),
                    Format("广告观看次数:{0}", totals.countAD),
                    Format("成就数量:{0}", state.roleAchievement.CountsOwnAchievement()),
                    Format("获得藏品个数:{0}", state.CountsOwnCollection),
                    Format("藏品总星级:{0}", state.StarsOwnCollection),
                    Format("星际探索投掷总次数:{0}", totals.countDicesExplore),
                    Format("获得宝箱总数量:{0}", totals.countBoxExplore),
                    // The map counts its levels from 1.
                    Format("历史最高关卡:{0}", state.mapLevelMax() + 1),
                });
}

}  // namespace myriad
