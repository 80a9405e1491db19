#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Button;
class SimgameExploreControl;
class Text;
class Toggle;
class TumblingDie;

/// The bet on one die: points just won are doubled by a right guess and lost by a wrong one. Whatever stake
/// is left when the panel closes goes to the board's points.
class LayerBetGame final : public Component {
public:
    enum Choice { kSmall = 0, kBig = 1 };

    /// A stake that is still open is paid first.
    void OpenScore(std::int64_t stake);
    /// Bets on a `Choice`.
    void OnClick(int code);
    void OnClickClose();

    /// Runs once when the panel closes, but not when it goes away with the board.
    std::function<void()> callback;

    Ref<SimgameExploreControl> simgameExploreControl;
    Ref<Text> textDesc;
    Ref<Toggle> toggleCloseAuto;
    Ref<TumblingDie> gameObjectDice;
    std::vector<Ref<Button>> buttons;

private:
    void OnWake() override;
    void OnDestroy() override;

    static int MaxCountGame();
    int FreeCountGame() const { return std::max(MaxCountGame() - countGame, 0); }
    std::string_view ChoiceText() const { return selectvalue == kSmall ? "小" : "大"; }
    void AllowBets(bool allowed);
    void OnDieShown();
    void OfferRefund();
    Routine CloseSoon();
    void PayStake();

    std::int64_t score = 0;     ///< The stake.
    std::int64_t scoreOld = 0;  ///< The stake at the opening.
    int countGame = 0;          ///< Bets since then.
    int selectvalue = kSmall;
};

}  // namespace myriad
