#pragma once

#include <optional>

#include "state/global_role.h"
#include "tables/package_config.h"

namespace myriad {

/// What a delivered gift has made, for the kinds that make something.
struct DeliveredGift {
    RoleItemPtr item;
    RoleDataPtr role;
    RoleCollectionPtr card;
};

/// Hands the gift to the player. Nothing, and no change, when there is no room for it or the tables lack
/// what it names.
std::optional<DeliveredGift> DeliverGift(const ConfigGift& gift);

/// The chips of a collection gift.
std::int64_t GiftChips(const ConfigGift& gift);
/// The gift in a few words, for the kinds that are only an amount: "科技点X5".
std::string GiftCaption(const ConfigGift& gift);

}  // namespace myriad
