#pragma once

// The codes that the fighters' clips send, at the frame where the thing happens.

namespace myriad {

struct MonsterCode {
    static constexpr int kBornOver = -1;
    static constexpr int kAttackOver = 20;
    static constexpr int kStrike = 21;
    static constexpr int kShot = 22;
    static constexpr int kBlink = 23;
    static constexpr int kBehitOver = 30;
    static constexpr int kFireRain = 50;  ///< Also ends the fire boss's ultimate.
    static constexpr int kReviveOver = 60;
    static constexpr int kRevived = 61;
    static constexpr int kIceOver = 70;
    static constexpr int kIceStrike1 = 71;
    static constexpr int kIceStrike2 = 72;
    static constexpr int kIceStrike3 = 73;
    static constexpr int kDeathOver = 100;
    static constexpr int kAward = 101;  ///< A boss's death sends it before `kDeathOver`.
};

struct RoleCode {
    static constexpr int kShotOver = 50;
    static constexpr int kShot = 51;
    static constexpr int kSkillOver = 80;
    static constexpr int kSkill = 81;
    static constexpr int kCallDrones = 91;
    static constexpr int kStrike = 300;     ///< Plus the number of the combo's strike, from 0.
    static constexpr int kComboStep = 400;  ///< Plus the number of the strike just made.
    static constexpr int kComboOver = 500;
};

}  // namespace myriad
