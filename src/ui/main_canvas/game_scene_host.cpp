/*
 * Forwards the state's requests to the main canvas and the battle; a request that finds its
 * null-checked target absent is dropped, not kept for later.
 */
#include "ui/main_canvas/game_scene_host.h"

#include "battle/home_land.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/main_canvas/offline_settlement.h"

namespace myriad {

void GameSceneHost::PopText(const std::string& text) { MainCanvasControl::IPopText(text); }

std::optional<DateTime> GameSceneHost::NetworkNow() const {
    if (!MainCanvasControl::isNetworkTime()) return std::nullopt;
    return MainCanvasControl::NowTime();
}

void GameSceneHost::WantReloadBuff() { MainCanvasControl::WantReloadBuff(); }

void GameSceneHost::PostRoleAttribute() {
    if (HomeLand* land = HomeLand::Instance()) land->PostRoleAttribute();
}

void GameSceneHost::OnDataReset() {
    if (HomeLand* land = HomeLand::Instance()) land->countDeathMap = 0;
}

void GameSceneHost::BeforeNewRun() {
    if (MainCanvasControl* canvas = MainCanvasControl::Instance()) canvas->offline->PayBeforeNewRun();
}

void GameSceneHost::AfterNewRun() {
    if (MainCanvasControl* canvas = MainCanvasControl::Instance()) canvas->offline->PayAfterNewRun();
}

}  // namespace myriad
