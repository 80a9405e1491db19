#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace myriad {

class BigInteger;
class Text;

/// Replays the levels that the team would have won while the game was closed, one a frame.
class OfflineReplay final : public Component {
public:
    /// Closes the map, replays at most `wangMap` levels and opens the level reached.
    void JumpMapEx(std::int64_t wangMap);
    void OnClickStopOfflineQuickGame() { isStopOfflineQuickGame = true; }
    bool IsRunning() const { return isRunning; }

    /// Whether a team of this total attack and life beats the last wave of the level.
    static bool BattleGame(const BigInteger& power, const BigInteger& hp, std::int64_t lv);

    Ref<Object> gameObjectLogin;
    Ref<Text> textLogin;

private:
    Routine Replay(std::int64_t most);

    bool isStopOfflineQuickGame = false;
    bool isRunning = false;
};

}  // namespace myriad
