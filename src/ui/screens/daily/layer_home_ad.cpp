/*
 * Shows the day's video counts against the configured limits on each frame, and disables the
 * button once the home limit is reached.
 */
#include "ui/screens/daily/layer_home_ad.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

void LayerHomeAD::OnFrame() {
    const SaveAchievement& counts = GameState().saveAchievement();
    const ConfigAD& limits = ConfigDescription::configHome().configAD;
    // Reaching the limit already counts as done: with a limit of 5, a count of 4 shows 4/5 and 5
    // shows the completed text.
    textADFrees->SetText(counts.countADOneDay < limits.freeADCount
                             ? Format("今日免广告进度:{0}/{1}", counts.countADOneDay, limits.freeADCount)
                             : "今日免广告条件已达成，每日零点失效<br>(免广告特权需要矫正网络时间)");
    textADCount->SetText(Format("首页广告:{0}/{1}", counts.countADHome, limits.homeADCount));
    buttonAD->SetInteractable(counts.countADHome < limits.homeADCount);
}

}  // namespace myriad
