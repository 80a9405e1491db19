// What the screens ask of the main canvas: each request goes on to the part that serves it.

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "services/video/ad_manager.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/gifts/get_gift_contorl.h"
#include "ui/main_canvas/layer_animator_money_score.h"
#include "ui/main_canvas/layer_switch_control.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/main_canvas/skill_panel.h"
#include "ui/main_canvas/toast_queue.h"
#include "ui/screens/collection/layer_collection_top.h"
#include "ui/screens/headhunters/layer_headhunters.h"
#include "ui/screens/home/layer_home.h"
#include "ui/widgets/panel_description.h"
#include "ui/widgets/perfab_message_box.h"

namespace myriad {

void MainCanvasControl::IPopText(std::string text) {
    if (Instance()) Instance()->toasts->PopText(std::move(text));
}

Ref<PerfabMessageBox> MainCanvasControl::MessageBox(Answer callback, std::string_view title,
                                                    std::string_view text, int boxid, std::string_view okText,
                                                    std::string_view cancelText) {
    if (!Instance()) return nullptr;
    return Instance()->ShowMessageBox(std::move(callback), title, text, boxid, okText, cancelText);
}

void MainCanvasControl::MessageBoxOKCancel(Answer callback, std::string_view title, std::string_view text,
                                           std::string_view okText, std::string_view cancelText) {
    MessageBox(std::move(callback), title, text, PerfabMessageBox::ID_MB_ID_MB_OKCACNEL, okText, cancelText);
}

void MainCanvasControl::MessageBoxOK(std::string_view title, std::string_view text, std::string_view okText) {
    // The answer goes to nobody, so a box's callback may be empty.
    MessageBox({}, title, text, PerfabMessageBox::ID_MB_OK, okText);
}

Ref<PerfabMessageBox> MainCanvasControl::MessageADBox(Answer callback, std::string_view title,
                                                      std::string_view text, std::string_view adText,
                                                      std::string_view cancelText) {
    // The video text travels in the place of the OK text; ShowMessageBox tells the two apart by
    // the ID_MB_AD bit of the mask.
    return MessageBox(std::move(callback), title, text, PerfabMessageBox::ID_MB_ID_MB_ADCACNEL, adText,
                      cancelText);
}

void MainCanvasControl::Confirm(std::function<void()> onOk, std::string_view title, std::string_view text) {
    // Reduces the box's answer to a yes: any code other than kOk ends here without a call. `onOk`
    // must hold a function, since calling an empty one throws.
    MessageBoxOKCancel(
        [onOk = std::move(onOk)](int code) {
            if (code == PerfabMessageBox::kOk) onOk();
        },
        title, text);
}

PerfabMessageBox& MainCanvasControl::ShowMessageBox(Answer callback, std::string_view title,
                                                    std::string_view text, int boxid, std::string_view okText,
                                                    std::string_view cancelText) {
    PerfabMessageBox& box = perfabMessageBox.Create(*gameObjectMessageBox);
    box.textTitle->SetText(title);
    box.textInfo->SetText(text);
    box.callback = std::move(callback);
    box.idCode = boxid;
    const bool offersVideo = (boxid & PerfabMessageBox::ID_MB_AD) != 0;
    // One text serves two buttons. With the video bit set it goes to the video button alone, even
    // if the mask asks for an OK button too; an empty text leaves the button as the template made
    // it.
    if (!okText.empty()) (offersVideo ? box.textButtonAD : box.textButtonOK)->SetText(okText);
    if (!cancelText.empty()) box.textButtonCancel->SetText(cancelText);
    return box;
}

bool MainCanvasControl::PlayAD(QueuedAdEvent::Success successAction, QueuedAdEvent::Failure failureAction) {
    // Without a canvas the answer is false and neither action ever runs, so a caller must not
    // count on the failure action to clean up.
    return Instance() && Instance()->PlayMainAD(std::move(successAction), std::move(failureAction));
}

bool MainCanvasControl::PlayMainAD(QueuedAdEvent::Success successAction,
                                   QueuedAdEvent::Failure failureAction) {
    // Free rewards end at midnight, so the clock is checked while they are being taken.
    if (GameState().saveAchievement().countADOneDay >= ConfigDescription::configHome().configAD.freeADCount) {
        // Not forced, so a query goes out only when one is due and none is out; a row of videos
        // does not become a row of queries. The video below does not wait for the answer.
        CheckNetWorkTime(false);
    }
    // The report may come long after this call, so the lambda holds a Ref and drops the report if
    // the canvas is gone. It copies the actions into each event instead of moving them, because a
    // repeat reward reports again and needs them intact. Nothing runs here: OnFrame takes the
    // whole list and then runs it, so an event queued by a running action waits for the next
    // frame.
    return ADManager::Instance().playHomeAD([self = Ref(*this), successAction, failureAction](int code) {
        if (self) self->AddEvent({code, successAction, failureAction});
    });
}

void MainCanvasControl::IAddMoneyRunner(Vec2 pos, int count) {
    if (Instance()) Instance()->layerAnimatorMoneyScore->AddMoney(pos, count);
}

void MainCanvasControl::IAddScoreRunner(Vec2 pos, const BigInteger& count) {
    constexpr int kMostIcons = 20;
    // The cap bounds the icons, not the essence, which is not added here: a count of 7 flies as 7
    // icons, a count of 5000 as 20.
    if (Instance()) Instance()->layerAnimatorMoneyScore->AddScore(pos, std::min(count.ToInt(), kMostIcons));
}

void MainCanvasControl::ICheckRed() {
    // The collection and achievement points stay lit by themselves, so a screen that has used up
    // their cause has to call this to have them judged anew.
    if (Instance()) Instance()->layerSwitchControl->CheckRed();
}

void MainCanvasControl::ICloseAll() {
    if (Instance()) Instance()->CloseAll();
}

void MainCanvasControl::ShowInstructions(std::string_view key) {
    if (!Instance()) return;
    // The item is set after Create has returned, so nothing that runs during the creation can read
    // it yet.
    Instance()->panelDescription.Create(*Instance()->contentFun).configDescriptionItem =
        ConfigDescription::configInstructions().configInstructions.find(key);
}

void MainCanvasControl::ShowSkillPanel(const ConfigSkill& configSkill) {
    if (Instance()) Instance()->contentSkillInfo->Open(configSkill);
}

void MainCanvasControl::CloseAll() {
    // This touches the toggles alone. The panels follow through OnToggleEvent, which shows or
    // hides each by the state of its toggle.
    for (const Ref<Toggle>& tab : toggle) tab->SetOn(false);
}

// Home must stay the first toggle, as the order of the list is all that marks it. The other
// toggles are not switched off here.
void MainCanvasControl::ShowHome() { toggle.front()->SetOn(true); }

void MainCanvasControl::OpenGame(int code) {
    // The tabs close before the code is checked, so an unknown code opens no game but still leaves
    // the tabs off.
    CloseAll();
    if (code != kExplore && code != kCultivation) return;
    AudioEffectManager::Play("gameone");
    (code == kExplore ? perfabSimgameExplore : perfabSimgameCultivationControl).Create(*contentGame);
}

void MainCanvasControl::OpenNewMapPoint() { layerNewStartMapPoint->Show(); }

void MainCanvasControl::OpenCollectionTop(int code) {
    CloseAll();
    layerCollectionTop->Open(code);
}

void MainCanvasControl::OpenHeadhunters(std::function<void(int)> callback) {
    layerHeadhunters->Open(std::move(callback));
}

bool MainCanvasControl::OpenGift(const std::string& key) { return layerGiftContorl->OpenGift(key); }

void MainCanvasControl::ReloadPlayer() { layerHome->ReloadPlayer(); }

// OnStart binds this to the home land's reset event before it opens the map, so a reset raised by
// that first opening is heard too.
void MainCanvasControl::ResetMap() { layerHome->ReloadHome(); }

}  // namespace myriad
