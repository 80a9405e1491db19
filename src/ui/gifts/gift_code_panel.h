#pragma once

#include <string>

#include "engine/core/component.h"

namespace myriad {

class Button;
class InputField;

/// Where the player types a gift code. It closes when the service has answered.
class GiftCodePanel final : public Component {
public:
    Ref<InputField> inputFieldGiftCode;
    Ref<Button> buttonConfirmGiftCode;

    void OnEventInputFieldChange(const std::string& code);
    void Confirm();
    void Close();

private:
    void OnEnable() override;
};

}  // namespace myriad
