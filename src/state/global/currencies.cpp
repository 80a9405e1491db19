/*
 * Changes the money and score balances and keeps the lifetime totals and records beside them, so
 * callers should go through AddMoney and AddScore rather than edit a balance. The multipliers for
 * rewards come from the money buff and the sign-in count signMax. Gains are stored exactly as
 * given: a multiplier has to be applied before the amount is added.
 */
#include "state/global_role.h"

#include <algorithm>

namespace myriad {
namespace {

/// Sign-in days for each further multiple of essence.
constexpr int kDaysPerEssenceStep = 10;

BigInteger* TotalOf(SaveAchievement& record, ScoreSource source) {
    switch (source) {
        case ScoreSource::kSale: return &record.scoreTotalForWeapon;
        case ScoreSource::kMiniGame: return &record.scoreTotalForSimgame;
        case ScoreSource::kMission: return &record.scoreTotalForMission;
        case ScoreSource::kJump: return &record.scoreTotalForJump;
        default: return nullptr;
    }
}

}  // namespace

void GlobalRole::AddMoney(BigInteger v, MoneySource code) {
    BigInteger& balance = dataSave.saveGameBase.money;
    SaveAchievement& record = dataSave.saveAchievement;
    balance = std::max<BigInteger>(balance + v, 0);
    if (v <= 0) {
        // Spending arrives as a negative v, so subtracting it raises the total used: -30 adds 30.
        record.moneyTotalUsed -= v;
        return;
    }
    record.moneyTotal += v;
    if (code == MoneySource::kOffline) record.moneyTotalForOffline += v;
    if (balance > record.moneyMaxGame) {
        record.moneyMaxGame = balance;
        record.moneyMaxLast = std::max(record.moneyMaxLast, balance);
    }
}

void GlobalRole::AddScore(BigInteger s, ScoreSource code) {
    dataSave.saveGameBase.score += s;
    if (s <= 0) return;
    dataSave.saveAchievement.scoreTotal += s;
    // Sources without a total of their own still count in scoreTotal.
    if (BigInteger* total = TotalOf(dataSave.saveAchievement, code)) *total += s;
}

std::int64_t GlobalRole::DoubleValueMoney() const {
    // The parts add up rather than multiply: a buff of 2 and a signMax of 5 give 1 + 2 + 5 = 8.
    // Negative parts count as 0.
    return 1 + std::max<std::int64_t>(bonus.gBufferMoneyX, 0) +
           std::max<std::int64_t>(dataSave.saveGameBase.signMax, 0);
}

BigInteger GlobalRole::MoneyReward(const BigInteger& value) const {
    return value * std::max<std::int64_t>(DoubleValueMoney(), 1);
}

BigInteger GlobalRole::DoubleValueScore(const BigInteger& value) const {
    const std::int64_t days = dataSave.saveGameBase.signMax;
    // Integer division makes steps of ten days: day 1 to 9 doubles the value, day 10 triples it
    // and day 25 gives 2 + 2 = 4 times. With no days the value is unchanged.
    return days > 0 ? value * (days / kDaysPerEssenceStep + 2) : value;
}

std::int64_t GlobalRole::DoubleValueScore(std::int64_t value) const {
    return DoubleValueScore(BigInteger(value)).ToInt64();
}

BigInteger GlobalRole::moneySeconds() const {
    return std::max<BigInteger>(dataSave.saveGameBase.secondsMoney, 1);
}

void GlobalRole::updateMoneySeconds(const BigInteger& v) {
    // The stored rate only rises here; a lower v is ignored.
    if (v > dataSave.saveGameBase.secondsMoney) dataSave.saveGameBase.secondsMoney = v;
}

}  // namespace myriad
