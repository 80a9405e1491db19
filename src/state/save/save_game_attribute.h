#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/numbers/big_integer.h"
#include "tables/entry_text.h"

namespace myriad {

/// Flat power and flat stamina, whose values are big numbers.
constexpr bool IsFlatEntry(emToolsAttribute kind) {
    return kind == emToolsAttribute::TC_add_power_value || kind == emToolsAttribute::TC_add_energy_value;
}

/// How an entry fares against the same entry of another item: the mark beside its line in the compare card.
enum class EntryMark { kEqual, kBetter, kWorse, kDifferent };

/// The inline sprite of a mark; empty for `kEqual`.
std::string MarkText(EntryMark mark);

/// An entry of an item, such as "power +12 %". An item's base entry is of this type.
struct SaveGameAttribute {
    SaveGameAttribute() = default;
    SaveGameAttribute(const SaveGameAttribute&) = default;
    SaveGameAttribute& operator=(const SaveGameAttribute&) = default;
    virtual ~SaveGameAttribute() = default;

    emToolsAttribute toolsAttribute{};
    int int_value = 0;   ///< The rolled value.
    int value_save = 0;  ///< Attacks counted by a stacking entry.
    std::string key;     ///< Of the entry's kind in the catalogue.

    /// Becomes an entry of that kind, with a fresh roll.
    virtual void AttributeValue(const ConfigToolItemEntry& kind);
    /// The kind's additional values; 0 where there is none.
    virtual int ValueIntExtends(std::size_t /*idx*/) const { return 0; }
    virtual float ValueFloatExtends(std::size_t /*idx*/) const { return 0; }
    /// How this entry fares against `other`, which may be null. The two values are those that the entries'
    /// lines show, which may include their items' levels.
    virtual EntryMark CompareMark(const SaveGameAttribute* other, const BigInteger& shown,
                                  const BigInteger& otherShown) const;
    std::string CompareString(const SaveGameAttribute* other, const BigInteger& shown,
                              const BigInteger& otherShown) const {
        return MarkText(CompareMark(other, shown, otherShown));
    }

    /// Null when the key has left the catalogue; the four values below are then 0.
    const ConfigToolItemEntry* GetAttribute() const;
    /// The kind's big value times the rolled value.
    BigInteger bigValue() const;
    /// The kind's big value times the kind's own value.
    BigInteger bigEntryValue() const;
    BigInteger bigUpgradeLevel() const;
    /// Above 0 the entry is rare.
    int QualityEntry() const;

    /// The whole steps that a stacking entry has counted.
    int StackSteps() const;
    /// The power per 10000 that those steps grant.
    int StackBonus() const;
    void TakeOff() { value_save = 0; }

    std::string FormatDescribe(const BigInteger& big = {}, const std::string& extension = {}) const;
    /// The description of an entry of any kind; empty for a kind that has none.
    static constexpr auto& IFormatDescribe = DescribeEntry;
    static BigInteger ValueForLevelPercent(const BigInteger& v, const BigInteger& up, int lv) {
        return v + up * lv;
    }
};

/// An extra entry, which also keeps its kind's additional values.
struct SaveGameAttributeExtends final : SaveGameAttribute {
    std::optional<std::vector<int>> list_int_value;
    std::optional<std::vector<float>> list_float_value;

    void AttributeValue(const ConfigToolItemEntry& kind) override;
    int ValueIntExtends(std::size_t idx) const override;
    float ValueFloatExtends(std::size_t idx) const override;
    EntryMark CompareMark(const SaveGameAttribute* other, const BigInteger& shown,
                          const BigInteger& otherShown) const override;
};

}  // namespace myriad
