#pragma once

#include "battle/roles/skills/role_skill.h"

namespace myriad {

struct ConfigBraveSkill;

/// A combo of strikes, and a blessing under which the brave is faster and cannot be hurt. A god brave's
/// strikes stack up.
class BraveSkill final : public RoleSkill {
public:
    explicit BraveSkill(PerfabHomeRole& role);

    float Haste() const override;
    bool IsBlessed() const override { return isBlessed; }
    void Update(float dt) override;
    bool Open() override;
    void OnSkillOver() override { timeBraveCD = 0; }
    bool BeginStrike(int frame) override;
    BigInteger StrikePower() const override { return bigBravePower; }
    void OnStrikeLanded() override;
    bool ShowsGodBar() const override { return time_god > 0; }
    float GodBarFill() const override;
    int GodCount() const override { return power_count_god_add(); }

private:
    void SetBlessed(bool on);
    float CDTimeBraveSkill() const;
    /// The stacks that count: no more than the player has god braves.
    int power_count_god_add() const;
    std::int64_t power_god_add() const;

    const ConfigBraveSkill& configBraveSkill;
    bool isBlessed = false;
    float timeBrave = 0;    ///< Seconds left of the blessing.
    float timeBraveCD = 0;  ///< Seconds since it ended.
    float time_god = 0;     ///< Seconds until the stacks go.
    int counts_god = 0;
    BigInteger bigBravePower;
};

}  // namespace myriad
