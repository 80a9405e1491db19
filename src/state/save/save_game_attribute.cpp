/*
 * Computes what an item's entry is worth, how it compares with another and how it reads. An entry
 * stores its roll, a counter and the key of its catalogue row; the row itself is looked up again
 * on each call, and the values taken from it are 0 when no row is found. The stacking arithmetic
 * and the description live in the base type but draw on the virtual additional values, so they
 * take effect through the extended type, which copies those values from the kind when it is
 * rolled.
 */
#include "state/save/save_game_attribute.h"

#include "foundation/numbers/arithmetic.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

// The higher number wins, whatever the attribute.
EntryMark Marker(const BigInteger& own, const BigInteger& other) {
    if (own == other) return EntryMark::kEqual;
    return own > other ? EntryMark::kBetter : EntryMark::kWorse;
}

template <class T>
std::optional<std::vector<T>> UnlessEmpty(const std::vector<T>& values) {
    return values.empty() ? std::nullopt : std::optional(values);
}

// An absent list and an index past the end both give 0, so callers can ask for a value without
// knowing how many the kind has.
template <class T>
T ElementOrZero(const std::optional<std::vector<T>>& values, std::size_t index) {
    return values && index < values->size() ? (*values)[index] : 0;
}

}  // namespace

std::string MarkText(EntryMark mark) {
    switch (mark) {
        case EntryMark::kBetter: return "<sprite=2>";
        case EntryMark::kWorse: return "<sprite=3>";
        case EntryMark::kDifferent: return "<sprite=4>";
        case EntryMark::kEqual: break;
    }
    return "";
}

void SaveGameAttribute::AttributeValue(const ConfigToolItemEntry& kind) {
    toolsAttribute = kind.toolsAttribute;
    key = kind.key;
    int_value = kind.AttributeValue();
}

// Null is tested first because the next check reads `other`. Values of two different attributes
// have no common scale, so they are never ranked.
EntryMark SaveGameAttribute::CompareMark(const SaveGameAttribute* other, const BigInteger& shown,
                                         const BigInteger& otherShown) const {
    if (!other) return EntryMark::kBetter;
    if (other->toolsAttribute != toolsAttribute) return EntryMark::kDifferent;
    return Marker(shown, otherShown);
}

const ConfigToolItemEntry* SaveGameAttribute::GetAttribute() const {
    return ConfigDescription::configPackage().configTools.findAttribute(key);
}

BigInteger SaveGameAttribute::bigValue() const {
    const ConfigToolItemEntry* kind = GetAttribute();
    return kind ? kind->bigValue() * int_value : 0;
}

BigInteger SaveGameAttribute::bigEntryValue() const {
    const ConfigToolItemEntry* kind = GetAttribute();
    return kind ? kind->configAttribute.bigValueBase() : 0;
}

BigInteger SaveGameAttribute::bigUpgradeLevel() const {
    const ConfigToolItemEntry* kind = GetAttribute();
    return kind ? kind->big_upgrade_level() : 0;
}

int SaveGameAttribute::QualityEntry() const {
    const ConfigToolItemEntry* kind = GetAttribute();
    return kind ? kind->quality : 0;
}

// The first additional value is the number of attacks in a step: 25 attacks at 10 a step make 2
// steps. A plain entry has 0 there, which the check also keeps out of the division.
int SaveGameAttribute::StackSteps() const {
    const int attacksPerStep = ValueIntExtends(0);
    return attacksPerStep > 0 ? value_save / attacksPerStep : 0;
}

// The second additional value is the bonus of one step, and the rolled value is the cap: 4 steps
// of 150 make 600, but a roll of 500 limits them to 500. The product saturates so that a huge
// count ends at the cap instead of wrapping.
int SaveGameAttribute::StackBonus() const {
    const int steps = StackSteps();
    return steps > 0 ? std::min(int_value, SaturatingMultiply(steps, ValueIntExtends(1))) : 0;
}

std::string SaveGameAttribute::FormatDescribe(const BigInteger& big, const std::string& extension) const {
    return IFormatDescribe(toolsAttribute, big, int_value, ValueIntExtends(0), ValueIntExtends(1),
                           ValueFloatExtends(0), extension);
}

void SaveGameAttributeExtends::AttributeValue(const ConfigToolItemEntry& kind) {
    SaveGameAttribute::AttributeValue(kind);
    list_int_value = UnlessEmpty(kind.configAttribute.int_value_extend);
    list_float_value = UnlessEmpty(kind.configAttribute.float_value_extend);
}

int SaveGameAttributeExtends::ValueIntExtends(std::size_t idx) const {
    return ElementOrZero(list_int_value, idx);
}

float SaveGameAttributeExtends::ValueFloatExtends(std::size_t idx) const {
    return ElementOrZero(list_float_value, idx);
}

// Unlike in the base type, a missing counterpart gives `kDifferent` here, not `kBetter`.
EntryMark SaveGameAttributeExtends::CompareMark(const SaveGameAttribute* other, const BigInteger& shown,
                                                const BigInteger& otherShown) const {
    if (!other || other->toolsAttribute != toolsAttribute) return EntryMark::kDifferent;
    return Marker(shown, otherShown);
}

}  // namespace myriad
