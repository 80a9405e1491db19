#include "ui/screens/menu/layer_menu.h"

#include "engine/core/app_services.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/widgets/switch_button.h"

namespace myriad {
namespace {

SaveSetting& Switches() { return GameState().dataSave.saveSetting; }

std::string ClockLine() {
    if (!MainCanvasControl::isNetworkTime()) return "时间:获取失败";
    const DateTime now = MainCanvasControl::NowTime();
    const std::string line = Format("时间:{0}[{1}]", now.ToString(), VTUtils::Zodiac(now));
    const std::string term = VTUtils::JieQi(now);
    return term.empty() ? line : Format("{0}({1})", line, term);
}

}  // namespace

void LayerMenu::OnWake() {
    buttonSound->SetOpen(Switches().openSound);
    buttonBGM->SetOpen(Switches().openBGM);
    buttonEffect->SetOpen(Switches().openEffect);
    buttonFE->SetOpen(Switches().openFE);
    buttonEffect->callback = [](bool isOpen) { Switches().openEffect = isOpen; };
    buttonFE->callback = [](bool isOpen) { Switches().openFE = isOpen; };
}

void LayerMenu::OnFrame() {
    textTime->SetShown(MainCanvasControl::isNetworkTime());
    textTime->SetText(ClockLine());
}

void LayerMenu::OnClick(int code) {
    switch (code) {
        case kClose:
            AudioEffectManager::PlayCloseUI();
            Owner().Hide();
            break;
        case kQuit:
            AudioEffectManager::PlayClick();
            MainCanvasControl::Confirm([] { AppServices::Instance()->Quit(); }, "退出游戏",
                                       "您确定要退出游戏吗?");
            break;
        case kCopyright: OpenInstructions("版权说明"); break;
        case kThanks: OpenInstructions("感谢列表"); break;
        case kOpenGiftCode:
            AudioEffectManager::PlayOpenUI();
            contenGiftCode->Show();
            break;
    }
}

void LayerMenu::OpenInstructions(std::string_view name) { MainCanvasControl::ShowInstructions(name); }

void LayerMenu::OnPointerClick(Vec2 point) {
    if (const auto address = textLinks->LinkAt(point)) AppServices::Instance()->OpenUrl(*address);
}

}  // namespace myriad
