#pragma once

#include "state/save/save_collection.h"

namespace myriad {

struct ConfigCollectionGroup;
struct ConfigCollectionGroupValue;
struct ConfigCollectionItem;
struct ConfigCollectionPrice;
class RoleCollectionGroup;

/// One collection card. Cards and groups last as long as the state does, across loads and resets.
class RoleCollection {
public:
    static constexpr std::int64_t kMaxChips = 100'000'000;

    RoleCollection(RoleCollectionGroup& group, const ConfigCollectionItem& row)
        : roleCollectionGroup(&group), collectionItem(&row) {}

    RoleCollectionGroup* const roleCollectionGroup;
    const ConfigCollectionItem* const collectionItem;
    /// Null while the card is not owned.
    std::shared_ptr<SaveCollectionCard> saveCollectionCard;

    const std::string& Key() const;
    bool isExist() const { return saveCollectionCard != nullptr; }
    /// While the card is not owned these read 0 and cannot be set.
    std::int64_t Level() const { return isExist() ? saveCollectionCard->level : 0; }
    std::int64_t Chips() const { return isExist() ? saveCollectionCard->chip : 0; }
    void SetLevel(std::int64_t level);
    void SetChips(std::int64_t chips);
    /// The first chip makes the card owned. A negative count takes chips away.
    void AddChip(std::int64_t count);

    /// Null when the card is not owned or has no such level.
    const ConfigCollectionPrice* ValueForLevel(std::int64_t lv) const;
    const ConfigCollectionPrice* NowCollectionPrice() const { return ValueForLevel(Level()); }
    const ConfigCollectionPrice* NextCollectionPrice() const { return ValueForLevel(Level() + 1); }
    /// The chips that one attempt to rise costs.
    std::int64_t ChipsLevel() const;
    /// The chance of that attempt per 10000; it grows with every failure.
    int PercentUpgrade() const;
    /// Rolls the attempt and changes nothing.
    bool RandomUpgrade() const;
    bool CanUpgrade() const;
    /// Despite its name, true while the card can still rise or is not owned.
    bool isMaxLevel() const { return !isExist() || NextCollectionPrice() != nullptr; }
};

using RoleCollectionPtr = std::shared_ptr<RoleCollection>;

/// A group of cards, which grants a bonus of its own by the level of its lowest card.
class RoleCollectionGroup {
public:
    struct Counts {
        int owned = 0;
        int cards = 0;
        std::int64_t stars = 0;
        std::int64_t maxStars = 0;
        std::int64_t lowestStar = 0;
    };

    explicit RoleCollectionGroup(const ConfigCollectionGroup& row);
    RoleCollectionGroup(const RoleCollectionGroup&) = delete;
    RoleCollectionGroup& operator=(const RoleCollectionGroup&) = delete;

    const ConfigCollectionGroup* const group;
    std::vector<RoleCollectionPtr> listCollections;
    /// The lowest level among the cards, as of the last `load`.
    std::int64_t now_star = 0;

    /// Every card forgets its saved record.
    void init();
    Counts load();
    /// The bonus at `now_star`; null when there is none.
    const ConfigCollectionGroupValue* ValueGroup() const;
    std::string ValueString() const;
};

}  // namespace myriad
