/*
 * Turns a node and its level into one line of text: the value now and, below the top level, the
 * next one beside it. A Step holds the two values and a Wording the two formats. The switch on the
 * kind of the row pairs them, with a conversion where the stored number is not the one to show.
 * Kinds without a case fall to a default, which is the plain number for the home tree and a
 * percentage for the role tree.
 */
#include "ui/screens/evolution/node_effect_text.h"

#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/widgets/role_ranks.h"

namespace myriad {
namespace {

/// The two formats of an effect: {0} is the value now and {1} the next one.
struct Wording {
    std::string_view atTop, rising;
};

constexpr Wording kPlain{"{0}", "{0} → <color=#57F354>{1}</color>"};
constexpr Wording kPercent{"{0}%", "{0}% → <color=#57F354>{1}%</color>"};
constexpr Wording kStars{"{0}<sprite=5>", "{0}<sprite=5> → <color=#57F354>{1}<sprite=5></color>"};
constexpr Wording kGrade{"{0}", "{0} → {1}"};
constexpr Wording kStartLevel{"开始关卡 {0}", "开始关卡 {0} → {1}"};
constexpr Wording kJumpEssence{"每跳一关，获得 {0}  精华",
                               "每跳一关，获得 {0} → <color=#57F354>{1}</color> 精华"};
constexpr Wording kSeconds{"{0:N}秒", "{0:N}秒 → <color=#57F354>{1:N}秒</color>"};
constexpr Wording kDecimal{"{0:N}", "{0:N} → <color=#57F354>{1:N}</color>"};
constexpr Wording kMetres{"{0:N}米", "{0:N}米 → <color=#57F354>{1:N}米</color>"};

/// A node's values on both sides of its next purchase.
struct Step {
    Step(const ConfigEvolutionNode& row, int level)
        : now(row.ValueForLevel(level)), next(row.ValueForLevel(level + 1)), isTop(level >= row.LevelMax()) {}

    std::string Say(const Wording& wording) const { return Say(wording, std::identity()); }
    // `shown` converts both values alike. Both are passed to the format even at the top level,
    // where the wording uses only {0}.
    std::string Say(const Wording& wording, auto shown) const {
        return Format(isTop ? wording.atTop : wording.rising, shown(now), shown(next));
    }

    std::int64_t now, next;
    bool isTop;
};

// The result is a whole number, so a fraction of a percent is dropped.
std::int64_t Percent(std::int64_t rate) { return rate / kRatePerPercent; }

}  // namespace

std::string NodeEffectText(const ConfigEvolutionHome& row, int level) {
    using enum emEvolutionHomeClass;
    Step step(row, level);
    switch (row.kind) {
        case EHC_Shield_Percent:
        case EHC_Boss_Hurt:
        case EHC_Money_Offline:
        case EHC_Monster_Box:
        case EHC_Monster_Drop_Percnet:
        case EHC_Home_Attack_Power:
        case EHC_Home_Attack_Radius_:
        case EHC_Home_Attack_Begin_:
        case ERC_Fly_LoadLevel:
        case ERC_Fly_Recovery: return step.Say(kPercent, Percent);
        // Star levels count from 0, so a stored 4 reads as 5 stars.
        case EHC_Quality_Role: return step.Say(kStars, [](std::int64_t starLevel) { return starLevel + 1; });
        case EHC_Time_Offline: return step.Say(kPlain, VTUtils::FormatTime);
        case EHC_Role_Grow: return step.Say(kGrade, GradeText);
        case ERC_Fly_JumpScore:
            // As paid on a jump, with the sign-in multiplier.
            return step.Say(kJumpEssence,
                            [](std::int64_t essence) { return GameState().DoubleValueScore(essence); });
        case ERC_Fly_MapStart:
            // The start level is worked out from the row's step and replaces both table values:
            // level 3 with an `int_value` of 10 reads 30 now and 40 next. `isTop` stays as the
            // constructor set it.
            step.now = std::int64_t{level} * row.int_value;
            step.next = step.now + row.int_value;
            return step.Say(kStartLevel);
        default: return step.Say(kPlain);
    }
}

std::string NodeEffectText(const ConfigEvolutionRole& row, int level) {
    using enum emEvolutionRoleClass;
    Step step(row, level);
    switch (row.kind) {
        case ERC_Brave_Skill_Time: return step.Say(kSeconds, RateToFactor);
        case ERC_Flower_Bullets: return step.Say(kDecimal);
        case ERC_Flower_Skill_Radius:
        case ERC_Robot_Skill_Radius: return step.Say(kMetres, RateToFactor);
        case ERC_Robot_Defence:
            // Before the first purchase, the value now is the robot skill's own configured shield,
            // not the table's value for level 0. Only `now` is replaced; `next` still comes from
            // the table.
            if (level == 0) step.now = ConfigDescription::configHome().configRoleData.configRobotSkill.shield;
            // The stored number is the share of damage still taken, and the text shows the share
            // kept off: 70 reads as 30%. A falling table value therefore reads as a rising
            // defence.
            return step.Say(kPercent, [](std::int64_t percentTaken) { return 100 - percentTaken; });
        case ERC_Hunter_Line_Count:
        case ERC_Role_Double_Power_Value: return step.Say(kPlain);
        default: return step.Say(kPercent, Percent);
    }
}

}  // namespace myriad
