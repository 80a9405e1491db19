/*
 * Creates floating texts, money labels and particle effects on three layers, and shakes the field.
 * Texts about hit points pass CanFloat and then Float, which places a copy of a template on
 * contentHP. The children of a layer are its only count, so a text or effect must destroy itself
 * to make room for others. A request above the limit is dropped, not queued. Money and essence
 * skip both the limit and the effects switch.
 */
#include "battle/effects/map_effects.h"

#include "battle/effects/perfab_hp_up.h"
#include "battle/effects/perfab_world_money.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"

namespace myriad {
namespace {

constexpr float kShakeSeconds = 0.2f;

/// A swarm of drones lands thousands of hits a second. Beyond these counts nothing more could be made out.
constexpr std::size_t kMostFloatingTexts = 50;
constexpr std::size_t kMostEffects = 80;

constexpr std::string_view kGainFormat = "<color=green>+{0}</color>";

std::string_view MonsterLossFormat(HitCode code) {
    switch (code) {
        case HitCode::kCritical: return "暴击{0}";
        case HitCode::kOneBlow: return "会心一击{0}";
        case HitCode::kFar: return "远{0}";
        case HitCode::kAll: return "全体{0}";
        case HitCode::kPlain: break;
    }
    return "{0}";
}

std::string_view RoleLossFormat(HitCode code) {
    return code == HitCode::kCritical ? "暴击<color=red>{0}</color>" : "<color=red>{0}</color>";
}

// The sign picks the format, so a gain looks the same whatever its hit code.
std::string ChangeText(const BigInteger& change, std::string_view lossFormat) {
    return Format(change.Sign() > 0 ? kGainFormat : lossFormat, BigIntegerExtends::BToSW(change));
}

}  // namespace

void MapEffects::AddWorldHP(Vec2 point, const BigInteger& change, HitCode code) {
    if (!CanFloat() || change.IsZero()) return;
    // Only a loss can get the stronger look; a critical gain keeps the ordinary template.
    const bool isGreat = change.Sign() < 0 && (code == HitCode::kCritical || code == HitCode::kOneBlow);
    Float(isGreat ? perfabHPUpDouble : perfabHPUp, point, ChangeText(change, MonsterLossFormat(code)));
}

void MapEffects::AddWorldRoleHP(Vec2 point, const BigInteger& change, HitCode code) {
    if (CanFloat() && !change.IsZero()) Float(perfabHPUp, point, ChangeText(change, RoleLossFormat(code)));
}

void MapEffects::AddWorldRoleMiss(Vec2 point, std::string_view text) {
    if (CanFloat()) Float(perfabHPUp, point, Format("<color=green>{0}</color>", text));
}

void MapEffects::AddWorldTextHP(Vec2 point, std::string_view text) {
    if (CanFloat()) Float(perfabHPUp, point, text);
}

void MapEffects::AddWorldMoney(Vec2 point, const BigInteger& money) {
    // The label is written in PerfabWorldMoney::OnStart, so the value has to be set right after
    // creation, before that runs.
    CreateAt(perfabWorldMoney, *contentMoney, point).value = money;
    AudioEffectManager::Play("diemoeny");
}

void MapEffects::AddWorldScore(Vec2 point, const BigInteger& essence) {
    // Keeps several gains at one point from covering each other. MapDrops::Collect adds a scatter
    // of its own, so sold items spread up to 0.8 sideways and 0.2 up or down.
    const Vec2 scatter{LookRandom().Range(-0.5f, 0.5f), LookRandom().Range(-0.1f, 0.1f)};
    PerfabWorldMoney& shown = CreateAt(perfabWorldMoney, *contentMoney, point + scatter);
    shown.value = essence;
    shown.isScore = true;
}

void MapEffects::AddEffectToMap(const Template<>& effect, Vec2 point, float scale) {
    if (!effect || !EffectsAreOn() || contentEffect->Children().size() >= kMostEffects) return;
    // Multiplying keeps the size set in the template: a template scale of 2 with a factor of 0.5
    // gives 1.
    CreateAt(effect, *contentEffect, point).scale *= scale;
}

void MapEffects::Shake() {
    if (!EffectsAreOn()) return;
    // A second shake replaces the first and starts its full time again; otherwise two routines
    // would move the field at once.
    map.StopRoutine(shake);
    shake = map.StartRoutine(RunShake());
}

bool MapEffects::CanFloat() const {
    return EffectsAreOn() && contentHP->Children().size() < kMostFloatingTexts;
}

void MapEffects::Float(const Template<PerfabHPUp>& look, Vec2 point, std::string_view text) {
    CreateAt(look, *contentHP, point).text->SetText(text);
}

Routine MapEffects::RunShake() {
    for (float left = kShakeSeconds; left > 0; left -= Time::kPhysicsStep) {
        // Each offset is counted from the origin and not from the last position, so the field
        // cannot drift away.
        map.field->position = {LookRandom().Range(-0.05f, 0.1f), LookRandom().Range(-0.05f, 0.1f)};
        co_await Wait::PhysicsStep();
    }
    // Points on the battle field are relative to this object, so it must come back to its resting
    // place at the origin.
    map.field->position = {0, 0};
}

}  // namespace myriad
