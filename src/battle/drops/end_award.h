#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class AwardSlot;
class Object;
class PerfabHomeMap;
class Text;

/// The panel that ends a boss level: the boss's rewards and the level's damage statistics.
class EndAward {
public:
    explicit EndAward(PerfabHomeMap& map) : map(map) {}

    Ref<Object> gameObjectEndAward;  ///< Hidden in the template.
    /// Money, essence, then items and pets. All are hidden in the template and shown when filled.
    std::vector<Ref<AwardSlot>> listGameEndAwards;
    Ref<Text> textStatsPower;

    void AddGameAwardMoney(const BigInteger& money);
    void AddGameAwardScore(const BigInteger& essence);
    void AddGameAwardEquipt();
    void AddPet();

    void OpenGameEndAward();
    void Close();

    /// `asked` is the requested change, `taken` the hit points really lost.
    void AddTotalPower(const BigInteger& asked, const BigInteger& taken, bool isUVA);

    BigInteger bigTotalPower;
    BigInteger bigTotalPowerReal;
    BigInteger bigTotalAPowerUVA;

private:
    /// Shows and returns the first unused slot for an item or a pet; null when all are taken.
    AwardSlot* FreePerfabGiftShow();
    AwardSlot& ShowSlot(std::size_t index);
    std::string Statistics() const;
    void EndLevel();

    PerfabHomeMap& map;
};

}  // namespace myriad
