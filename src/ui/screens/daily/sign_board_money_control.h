#pragma once

#include "engine/core/component.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class Button;
class Text;
struct ConfigRangeMinMax;

/// The money subsidy: some free claims a day, then some for a video each.
class SignBoardMoneyControl final : public Component {
public:
    void OnClick();

    Ref<Text> textSignBoardMoney, textSignBoardMoneyDouble, textSignBoardMoneyDesc;
    Ref<Text> textSignBoardMoneyFree, textSignBoardMoneyAD;
    Ref<Button> btnSignBoardMoneyFree, btnSignBoardMoneyAD;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnVideoReward();
    void Pay(const ConfigRangeMinMax& factor, const Button& from) const;

    BigInteger bigSignBoardMoney;  ///< The base amount, fixed when the board opens.
};

}  // namespace myriad
