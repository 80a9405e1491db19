/*
 * Works out the value behind each entry line, words it, and compares it with the same line of
 * another item. ShownValue chooses the value from the entry's kind and the upgrade level, and both
 * the text and the compare marks draw on it, so a change there moves both. The exception is the
 * stacking entry, whose text is put together separately and leads with the current stack.
 */
#include "state/equipment/role_item.h"

#include <algorithm>

#include "foundation/numbers/big_integer_extends.h"
#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "tables/entry_text.h"
#include "tables/game_words.h"

namespace myriad {
namespace {

/// Each merge multiplies a flat value by this.
constexpr int kMergeFactor = 100;

// The stored rates are divided down to percents. The text reads: current stack out of the most
// possible, then the gain from extension value 1 for every so many attacks, taken from extension
// value 0.
std::string DescribeStack(const SaveGameAttribute& entry) {
    return Format("{0}+({1}/{2})% (+{3}%/{4}次攻击)", kPowerWord, entry.StackBonus() / kRatePerPercent,
                  entry.int_value / kRatePerPercent, entry.ValueIntExtends(1) / kRatePerPercent,
                  entry.ValueIntExtends(0));
}

}  // namespace

BigInteger RoleItem::PercentForLevelBase(const SaveGameAttribute& entry) const {
    const ConfigToolItemEntry* kind = entry.GetAttribute();
    return SaveGameAttribute::ValueForLevelPercent(entry.int_value, kind ? kind->upgrade_level : 0,
                                                   saveGameTool->level);
}

BigInteger RoleItem::ValueForLevelBase(const SaveGameAttribute& entry) const {
    if (!entry.GetAttribute()) return 0;
    // A value that is not flat grows by itself with each upgrade level: 200 at level 3 gives 200 *
    // 4 = 800.
    if (!IsFlatEntry(entry.toolsAttribute)) return BigInteger(entry.int_value) * (saveGameTool->level + 1);
    // Flat values follow tier and merges, not the upgrade level. A value of 10 on a tier 2 item
    // merged once has Level 3 and gives 10 * 4 * 100 = 4000. The clamp keeps the exponent from
    // going below 0.
    return entry.bigValue() * (Level() + 1) * BigInteger::Pow(kMergeFactor, std::max(Upgrade(), 0));
}

BigInteger RoleItem::ShownValue(const SaveGameAttribute& entry) const {
    // A stacking entry's line leads with what it has stacked so far, but that is the wearer's: its own
    // value is the most that it can stack.
    if (entry.toolsAttribute == emToolsAttribute::TC_attack_power_add) return entry.int_value;
    // Until the first upgrade the line shows the stored value, without the growth from tier and
    // merges.
    if (saveGameTool->level <= 0)
        return IsFlatEntry(entry.toolsAttribute) ? entry.bigValue() : entry.int_value;
    return IsFlatEntry(entry.toolsAttribute) ? ValueForLevelBase(entry) : PercentForLevelBase(entry);
}

BigInteger RoleItem::ShownValueBase() const { return ShownValue(saveGameTool->saveGameAttribute); }

BigInteger RoleItem::ShownValueExtends(int idx) const {
    const SaveGameAttributeExtends* entry = saveGameTool->IndexAttributeExtends(idx);
    if (!entry) return 0;
    // Before the first upgrade a flat extra entry shows no value of its own.
    if (saveGameTool->level <= 0 && IsFlatEntry(entry->toolsAttribute)) return 0;
    return ShownValue(*entry);
}

std::string RoleItem::Describe(const SaveGameAttribute& entry, const BigInteger& shown,
                               const std::string& extension) const {
    if (entry.toolsAttribute == emToolsAttribute::TC_attack_power_add) return DescribeStack(entry);
    if (IsFlatEntry(entry.toolsAttribute)) return entry.FormatDescribe(shown);
    // The extension text is shown only once the item has been upgraded.
    return DescribeEntry(entry.toolsAttribute, 0, shown.ToInt(), entry.ValueIntExtends(0),
                         entry.ValueIntExtends(1), entry.ValueFloatExtends(0),
                         saveGameTool->level > 0 ? extension : "");
}

std::string RoleItem::FormatDescribe(const SaveGameAttribute& entry) const {
    return Describe(entry, ShownValue(entry), "");
}

std::string RoleItem::FormatDescribeBase() const {
    const SaveGameAttribute& entry = saveGameTool->saveGameAttribute;
    if (!IsFlatEntry(entry.toolsAttribute)) return FormatDescribe(entry);
    // A flat base line also carries its stored value in brackets, so the growth can be read off:
    // in the case of 4000 above, the 10 follows it.
    return FormatDescribe(entry) + Format("({0})", BigIntegerExtends::BToS(entry.bigValue()));
}

std::string RoleItem::FormatDescribeExtends(int idx) const {
    const SaveGameAttributeExtends* entry = saveGameTool->IndexAttributeExtends(idx);
    if (!entry) return "词条范围越界";
    const std::string rareMark = entry->QualityEntry() > 0 ? "<sprite=5>" : "";
    const ConfigToolItemEntry* kind = entry->GetAttribute();
    return rareMark + Describe(*entry, ShownValueExtends(idx), kind ? kind->string_add_head : "");
}

EntryMark RoleItem::CompareMarkBase(const RoleItem* other) const {
    // Quality has no say: a spare of a higher quality whose line shows less is the worse one.
    const SaveGameAttribute* theirs = other ? &other->saveGameTool->saveGameAttribute : nullptr;
    // Without another item, the comparison gets a null entry and a value of 0.
    return saveGameTool->saveGameAttribute.CompareMark(theirs, ShownValueBase(),
                                                       other ? other->ShownValueBase() : 0);
}

std::string RoleItem::CompareStringExtends(int idx, const RoleItem& other) const {
    const SaveGameAttributeExtends* entry = saveGameTool->IndexAttributeExtends(idx);
    if (!entry) return "";
    // Lines are paired by position, not by kind. When `other` has no entry at this position, null
    // and 0 stand for it.
    return entry->CompareString(other.saveGameTool->IndexAttributeExtends(idx), ShownValueExtends(idx),
                                other.ShownValueExtends(idx));
}

}  // namespace myriad
