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
    if (!IsFlatEntry(entry.toolsAttribute)) return BigInteger(entry.int_value) * (saveGameTool->level + 1);
    return entry.bigValue() * (Level() + 1) * BigInteger::Pow(kMergeFactor, std::max(Upgrade(), 0));
}

std::string RoleItem::Describe(const SaveGameAttribute& entry, const std::string& extension) const {
    if (entry.toolsAttribute == emToolsAttribute::TC_attack_power_add) return DescribeStack(entry);
    if (saveGameTool->level <= 0) return entry.FormatDescribe(entry.bigValue());
    if (IsFlatEntry(entry.toolsAttribute)) return entry.FormatDescribe(ValueForLevelBase(entry));
    return DescribeEntry(entry.toolsAttribute, 0, PercentForLevelBase(entry).ToInt(),
                         entry.ValueIntExtends(0), entry.ValueIntExtends(1), entry.ValueFloatExtends(0),
                         extension);
}

std::string RoleItem::FormatDescribe(const SaveGameAttribute& entry) const { return Describe(entry, ""); }

std::string RoleItem::FormatDescribeBase() const {
    const SaveGameAttribute& entry = saveGameTool->saveGameAttribute;
    if (!IsFlatEntry(entry.toolsAttribute)) return FormatDescribe(entry);
    return FormatDescribe(entry) + Format("({0})", BigIntegerExtends::BToS(entry.bigValue()));
}

std::string RoleItem::FormatDescribeExtends(int idx) const {
    const SaveGameAttributeExtends* entry = saveGameTool->IndexAttributeExtends(idx);
    if (!entry) return "词条范围越界";
    const std::string rareMark = entry->QualityEntry() > 0 ? "<sprite=5>" : "";
    if (saveGameTool->level <= 0 && IsFlatEntry(entry->toolsAttribute))
        return rareMark + entry->FormatDescribe();
    const ConfigToolItemEntry* kind = entry->GetAttribute();
    return rareMark + Describe(*entry, kind ? kind->string_add_head : "");
}

}  // namespace myriad
