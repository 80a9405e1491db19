/*
 * Sends a typed gift code to the service; the request gets two callbacks, one that opens the gift
 * keys it is handed and one that hides the panel.
 */
#include "ui/gifts/gift_code_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/audio/audio_effect_manager.h"
#include "services/gift_codes/gift_code_request.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

void OpenGifts(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) MainCanvasControl::Instance()->OpenGift(key);
    // One save is requested after the whole batch.
    MainCanvasControl::WantSave();
}

}  // namespace

void GiftCodePanel::OnEnable() {
    inputFieldGiftCode->SetText({});
    // The change handler is called by hand so that the confirm button starts out disabled along
    // with the emptied field.
    OnEventInputFieldChange({});
}

void GiftCodePanel::OnEventInputFieldChange(const std::string& code) {
    buttonConfirmGiftCode->SetInteractable(!code.empty());
}

void GiftCodePanel::Confirm() {
    AudioEffectManager::PlayClick();
    const GiftCodeRequest request{.openGifts = OpenGifts, .onAnswered = Bound(Owner(), &Object::Hide)};
    request.StartRequest(inputFieldGiftCode->GetText());
}

void GiftCodePanel::Close() {
    AudioEffectManager::PlayCloseUI();
    Owner().Hide();
}

}  // namespace myriad
