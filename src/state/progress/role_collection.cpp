/*
 * Keeps a card's level and chips in its saved record, prices and rolls its rise, and sums up a
 * group for the bonus of its lowest card. A card gains its record in `AddChip`, which also puts
 * that record in the save's list, so later changes through the card reach the save. The setters
 * leave `now_star` alone: after a level change the group must `load` again before its bonus
 * follows.
 */
#include "state/progress/role_collection.h"

#include "foundation/numbers/rate.h"
#include "foundation/text/format.h"
#include "foundation/vt_utils.h"
#include "state/global_role.h"
#include "tables/collection_config.h"
#include "tables/row_access.h"

namespace myriad {

const std::string& RoleCollection::Key() const { return collectionItem->name; }

void RoleCollection::SetLevel(std::int64_t level) {
    if (isExist()) saveCollectionCard->level = level;
}

void RoleCollection::SetChips(std::int64_t chips) {
    if (isExist()) saveCollectionCard->chip = std::clamp<std::int64_t>(chips, 0, kMaxChips);
}

void RoleCollection::AddChip(std::int64_t count) {
    // A count of 0 also makes the card owned; a negative one on a card without a record does
    // nothing, since `SetChips` then refuses.
    const bool isNew = !isExist() && count >= 0;
    if (isNew) {
        saveCollectionCard = std::make_shared<SaveCollectionCard>(SaveCollectionCard{.name = Key()});
        GameState().dataSave.saveCollection.listCollections.push_back(saveCollectionCard);
    }
    SetChips(SaturatingAdd(Chips(), count));
    // Runs last, so that the recalculation already sees the record and its chips.
    if (isNew) GameState().Calculate();
}

const ConfigCollectionPrice* RoleCollection::ValueForLevel(std::int64_t lv) const {
    return isExist() ? RowAt(collectionItem->values, lv) : nullptr;
}

std::int64_t RoleCollection::ChipsLevel() const {
    // The cost stands in the row of the current level, not of the next one. An unowned card gives
    // 0 too, so 0 alone does not mean that it can rise.
    const ConfigCollectionPrice* row = NowCollectionPrice();
    return row ? row->useCount : 0;
}

int RoleCollection::PercentUpgrade() const {
    const ConfigCollectionPrice* row = NowCollectionPrice();
    if (!row) return 0;
    // Widened before the 1 is added, so that the highest count cannot overflow; a negative count
    // is taken as no failures.
    const std::int64_t attempt = std::int64_t{std::max(saveCollectionCard->countFails, 0)} + 1;
    // With a percent of 2000, two failures give 2000 x 3 = 6000; five would give 12000 and are
    // held at 10000.
    return std::clamp(SaturatingMultiply(row->percent, attempt), 0, kRateOne);
}

bool RoleCollection::RandomUpgrade() const { return VTUtils::Random(PercentUpgrade(), kRateOne); }

bool RoleCollection::CanUpgrade() const { return NextCollectionPrice() && Chips() >= ChipsLevel(); }

RoleCollectionGroup::RoleCollectionGroup(const ConfigCollectionGroup& row) : group(&row) {
    for (const auto& card : row.trees)
        listCollections.push_back(std::make_shared<RoleCollection>(*this, card));
}

void RoleCollectionGroup::init() {
    for (const RoleCollectionPtr& card : listCollections) card->saveCollectionCard = nullptr;
}

RoleCollectionGroup::Counts RoleCollectionGroup::load() {
    Counts counts;
    for (const RoleCollectionPtr& card : listCollections) {
        // The first card sets the minimum, because the initial 0 would otherwise win every
        // comparison. An unowned card has level 0 and so holds the whole group at 0.
        counts.lowestStar = counts.cards == 0 ? card->Level() : std::min(counts.lowestStar, card->Level());
        ++counts.cards;
        counts.owned += card->isExist() ? 1 : 0;
        counts.stars += card->Level();
        // The rows start at level 0, so five rows mean four stars; a card without rows adds none.
        counts.maxStars += std::max<std::int64_t>(std::ssize(card->collectionItem->values) - 1, 0);
    }
    now_star = counts.lowestStar;
    return counts;
}

const ConfigCollectionGroupValue* RoleCollectionGroup::ValueGroup() const {
    return group->ValueGroup(now_star - 1);
}

std::string RoleCollectionGroup::ValueString() const {
    if (now_star < 1) return "";
    const ConfigCollectionGroupValue* row = ValueGroup();
    const auto multiple = [&](std::string_view word) {
        return Format("+{0}<sprite=5><br>{1}X{2}倍", now_star, word, row->value / kRateOne);
    };
    // A missing row falls to the default, so the cases that read `row` never meet null.
    switch (row ? row->kind : ValueCollection::VC_None) {
        using enum ValueCollection;
        case VC_Power_Percent: return multiple(GlobalRole::P);
        case VC_Energy_Percent: return multiple(GlobalRole::E);
        case VC_Money_Percent: return multiple(GlobalRole::M);
        case VC_Double_Value:
            return Format("+{0}<sprite=5><br>暴击伤害+{1}%", now_star, row->value / kRatePerPercent);
        case VC_Jump: return Format("+{0}<sprite=5><br>跳关+{1}", now_star, row->value);
        default: return Format("+{0}<sprite=5>", now_star);
    }
}

}  // namespace myriad
