/*
 * Pays the money subsidy, first through free claims and then through videos. OnEnable fixes the
 * base amount, and Pay multiplies it by a factor from the range for that kind of claim. Both kinds
 * share one saved counter, which Claims sets against the two configured limits.
 */
#include "ui/screens/daily/sign_board_money_control.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/daily/subsidy_claims.h"

namespace myriad {
namespace {

const ConfigSignBoard& Board() { return ConfigDescription::configHome().configAD.configSignBoard; }

SubsidyClaims Claims() {
    return {GameState().dataSave.saveSignBoard.lookCountMoney, Board().freeCountMoney, Board().adCountMoney};
}

}  // namespace

void SignBoardMoneyControl::OnEnable() {
    bigSignBoardMoney = GameState().TotalRolePower() * Board().valueMoney;
    textSignBoardMoney->SetText(BigIntegerExtends::BToS(bigSignBoardMoney));
}

void SignBoardMoneyControl::OnStart() { textSignBoardMoneyDesc->SetText(Board().moneyDesc); }

void SignBoardMoneyControl::OnFrame() {
    const SubsidyClaims claims = Claims();
    claims.Show(*btnSignBoardMoneyFree, *textSignBoardMoneyFree, *btnSignBoardMoneyAD, *textSignBoardMoneyAD);
    // The range shown follows the next claim's kind. The upper end is printed less one, so a range
    // of 2 and 5 reads 2-4.
    const ConfigRangeMinMax& factor = claims.IsFree() ? Board().rangeMoneyFree : Board().rangeMoneyAD;
    textSignBoardMoneyDouble->SetText(Format("倍数区间({0}-{1})", factor.min, std::int64_t{factor.max} - 1));
}

void SignBoardMoneyControl::OnClick() {
    if (Claims().IsFree()) {
        Pay(Board().rangeMoneyFree, *btnSignBoardMoneyFree);
    } else if (Claims().HasVideosLeft()) {
        MainCanvasControl::PlayAD(Bound(*this, &SignBoardMoneyControl::OnVideoReward));
    }
}

// The limit is checked again because time passes between the click and the reward.
void SignBoardMoneyControl::OnVideoReward() {
    if (Claims().HasVideosLeft()) Pay(Board().rangeMoneyAD, *btnSignBoardMoneyAD);
}

// Doesn't check the limits itself; callers must do so first.
void SignBoardMoneyControl::Pay(const ConfigRangeMinMax& factor, const Button& from) const {
    constexpr int kCoins = 20;
    // The factor is taken once, so the amount announced and the amount added are the same.
    const BigInteger amount = bigSignBoardMoney * factor.Value();
    MainCanvasControl::IPopText(Format("每日补贴{0}<sprite=0>", BigIntegerExtends::BToS(amount)));
    GameState().AddMoney(amount);
    MainCanvasControl::IAddMoneyRunner(from.Owner().WorldPosition(), kCoins);
    // Claims returns a temporary, so this count relies on `made` referring to the saved counter.
    ++Claims().made;
}

}  // namespace myriad
