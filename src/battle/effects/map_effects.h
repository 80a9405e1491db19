#pragma once

#include <string_view>

#include "battle/hit.h"
#include "engine/core/template.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class PerfabHPUp;
class PerfabHomeMap;
class PerfabWorldMoney;

/// Floating texts, effects and the shake. Only money and essence show while visual effects are off.
class MapEffects {
public:
    explicit MapEffects(PerfabHomeMap& map) : map(map) {}

    Template<PerfabHPUp> perfabHPUp;
    Template<PerfabHPUp> perfabHPUpDouble;  ///< For critical hits.
    Template<PerfabWorldMoney> perfabWorldMoney;
    Ref<Object> contentHP;
    Ref<Object> contentMoney;
    Ref<Object> contentEffect;

    /// A monster's hit points have changed.
    void AddWorldHP(Vec2 point, const BigInteger& change, HitCode code);
    void AddWorldRoleHP(Vec2 point, const BigInteger& change, HitCode code);
    void AddWorldRoleMiss(Vec2 point, std::string_view text);
    void AddWorldTextHP(Vec2 point, std::string_view text);
    void AddWorldMoney(Vec2 point, const BigInteger& money);
    void AddWorldScore(Vec2 point, const BigInteger& essence);
    /// The effect must destroy itself. An empty template shows nothing.
    void AddEffectToMap(const Template<>& effect, Vec2 point, float scale = 1);
    void Shake();

private:
    bool CanFloat() const;
    void Float(const Template<PerfabHPUp>& look, Vec2 point, std::string_view text);
    Routine RunShake();

    PerfabHomeMap& map;
    RoutineId shake{};
};

}  // namespace myriad
