/*
 * Writes the map's texts and skips the formatting when the value shown last comes again, except
 * for a running countdown.
 */
#include "battle/map/map_hud.h"

#include "engine/core/object.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"

namespace myriad {

void MapHud::ShowTitle(std::string_view title) {
    // The title shares its text with the wave, so forgetting the wave makes the next ShowWave()
    // write again.
    shownWave = kNothingShown;
    textMapWave->SetText(title);
}

void MapHud::ShowWave(std::int64_t level, std::optional<int> wave) {
    // No wave is kept as 0, which is free because waves count from 1. The level is not compared,
    // so a new level alone would not refresh the text.
    if (std::exchange(shownWave, wave.value_or(0)) == wave.value_or(0)) return;
    textMapWave->SetText(wave ? Format("第 {0}-{1} 关", level, *wave) : Format("第 {0}-最终 关", level));
}

void MapHud::ShowTargets(std::size_t count, std::optional<float> secondsLeft) {
    if (secondsLeft) {
        textMonsterSlider->SetText(Format("限时关卡:倒计时:{0:N2} 剩余:{1}", *secondsLeft, count));
    } else if (std::exchange(shownTargets, count) != count) {
        textMonsterSlider->SetText(Format("目标数量:{0}", count));
    }
}

void MapHud::ShowHearts(int count) {
    if (!gameObjectRelife || !gameObjectRelife->IsShown()) return;
    if (std::exchange(shownHearts, count) != count) textRelife->SetText(std::to_string(count));
}

void MapHud::SetBossHP(float fraction) {
    gameObjectHPBoss->Show();
    sliderHPBoss->SetValue(fraction);
}

}  // namespace myriad
