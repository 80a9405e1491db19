#pragma once

namespace myriad {

class Sitting;

/// Answers the box that greets a returning player and waits for the offline battles. False without the box.
bool TakeOfflinePay(Sitting& sitting);
/// The sign-in, both subsidy boards and the day's missions.
void DoDailyRound(Sitting& sitting);
/// Renews the video buffs once they have ended, and chooses the highest game speed.
void KeepUpSpeed(Sitting& sitting);

}  // namespace myriad
