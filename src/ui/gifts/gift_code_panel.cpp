#include "ui/gifts/gift_code_panel.h"

#include "engine/core/scene_tree.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/audio/audio_effect_manager.h"
#include "services/gift_codes/gift_code_request.h"
#include "ui/gifts/get_gift_contorl.h"

namespace myriad {
namespace {

void OpenGifts(const std::vector<std::string>& keys) {
    GetGiftContorl& popup = *SceneTree::Instance()->Root().FindBelow<GetGiftContorl>();
    for (const std::string& key : keys) popup.OpenGift(key);
}

}  // namespace

void GiftCodePanel::OnEnable() {
    inputFieldGiftCode->SetText({});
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
