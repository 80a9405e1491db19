/*
 * Shows the buttons whose bits are set in idCode, then reports the clicked answer and destroys
 * itself.
 */
#include "ui/widgets/perfab_message_box.h"

#include "engine/core/object.h"
#include "foundation/audio/audio_effect_manager.h"
#include "services/video/ad_manager.h"

namespace myriad {

void PerfabMessageBox::OnStart() {
    // The default mask is 1 | 16 = 17, which shows OK and cancel but not the video button.
    buttonOK->SetShown((idCode & ID_MB_OK) != 0);
    buttonCancel->SetShown((idCode & ID_MB_CANCEL) != 0);
    buttonAD->SetShown((idCode & ID_MB_AD) != 0);
}

void PerfabMessageBox::OnClick(int code) {
    AudioEffectManager::PlayClick();
    // When CheckAD refuses, the box stays open and the callback is not run.
    if (code == kVideo && !ADManager::Instance().CheckAD()) return;
    if (callback) callback(code);
    Owner().Destroy();
}

}  // namespace myriad
