/*
 * Turns the kind and numbers of an entry into one line of Chinese text for the player. The kind
 * alone decides which arguments are read and whether each is a rate per 10000, a plain count or a
 * time, so the same `value` can mean different things in two cases. Nothing is stored, and
 * arguments that a kind does not use are ignored.
 */
#include "tables/entry_text.h"

#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "tables/game_words.h"

namespace myriad {
namespace {

// Integer division drops the fraction: 1250 shows as 12, and a rate of 99 shows as 0.
int WholePercent(int rate) { return rate / 100; }

}  // namespace

std::string DescribeEntry(emToolsAttribute kind, const BigInteger& bigValue, int value, int value1,
                          int value2, float floatValue, std::string_view extension) {
    using enum emToolsAttribute;
    // Worked out for every kind, but the cases that treat `value` as a count use it directly.
    const int percent = WholePercent(value);
    switch (kind) {
        case TC_add_power_percent: return std::string(extension) + Format("{0}:+{1}%", kPowerWord, percent);
        case TC_add_energy_percent: return Format("{0}:+{1}%", kStaminaWord, percent);
        case TC_add_power_value: return Format("{0}:+{1}", kPowerWord, BigIntegerExtends::BToS(bigValue));
        case TC_add_energy_value: return Format("{0}:+{1}", kStaminaWord, BigIntegerExtends::BToS(bigValue));
        // The chance is in `value1` and the amount in `value`: 2000 and 500 read as a 20% chance
        // to restore 5%.
        case TC_restore_energy_percent:
            return Format("攻击时{0}%几率恢复{1}%{2}", WholePercent(value1), percent, kLifeWord);
        case TC_restore_energy_time: return Format("每{0:N2}秒,恢复{1}%{2}", floatValue, percent, kLifeWord);
        case TC_double_percent: return Format("暴击几率+{0}%", percent);
        case TC_double_value: return std::string(extension) + Format("暴击伤害+{0}%", percent);
        case TC_speed_excavate: return Format("攻击速度+{0}%", percent);
        case TC_speed_move: return Format("移动速度+{0}%", percent);
        // The 50% life limit is part of the text; only the chance comes from `value`.
        case TC_full_aglie: return Format("非Boss目标生命低于50%时有{0}%几率直接击杀", percent);
        case TC_double_value_first: return Format("首击必定暴击且暴击伤害+{0}%", percent);
        case TC_dope: return Format("{0}+{1}%", kPowerWord, percent);
        // `value1` is the size of the slowdown, so a positive 2000 reads as 20% slower.
        case TC_agile_x_speed:
            return Format("{0}增加{1}%,移动速度降低{2}%", kStaminaWord, percent, WholePercent(value1));
        // `value1` is a count of attacks, `value2` the gain and `value` the cap: 10, 100 and 5000
        // read as 1% more power per 10 attacks, up to 50%.
        case TC_attack_power_add:
            return Format("每攻击{0}次{1}永久加成{2}%最高{3}%", value1, kPowerWord, WholePercent(value2),
                          percent);
        // The text always says one level, whatever `value` holds; `TC_JumpMapNew` shows the
        // number.
        case TC_JumpMap: return "击败boss后,可跳过1关卡(可叠加)";
        case TC_JumpMapNew: return Format("击败boss后,可跳过{0}关卡(可叠加)", value);
        case TC_AbsorbHP: return Format("将伤害的{0}%转化成自己的{1}", percent, kLifeWord);
        // `value` is a count of attacks here, so 5 means every 5 attacks and is not divided.
        case TC_IntervalDouble: return Format("每{0}次攻击必定暴击", value);
        case TC_IncreaseCure: return Format("治疗效果提升{0}%", percent);
        case TC_DefensePercent: return Format("伤害减少{0}%", percent);
        case TC_DefensePerfect: return Format("{0}%几率格挡伤害", percent);
        case TC_SkillTime: return Format("技能时间减少{0}%", percent);
        case TC_ReAttaked: return Format("反弹{0}%伤害给攻击者", percent);
        case TC_DropPercentA: return Format("金色装备掉率权重:+{0}%", percent);
        case TC_DropPercentB: return Format("翡翠色装备掉率权重:+{0}%", percent);
        case TC_DropPercentC: return Format("青色装备掉率权重:+{0}%", percent);
        case TC_DropPercentD: return Format("彩色装备掉率权重:+{0}%", percent);
        default: return {};
    }
}

}  // namespace myriad
