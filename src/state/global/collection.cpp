/*
 * Ties the collection cards from the tables to the player's saved cards and answers lookups by
 * card key. LinkCollection builds groups and cards once, then reattaches saved records whenever a
 * save is adopted or reset. The other methods find cards through mapRoleCollections, which shares
 * the card objects held by the groups.
 */
#include "state/global_role.h"

#include "state/lookup.h"
#include "tables/config_description.h"

namespace myriad {

void GlobalRole::LinkCollection() {
    if (listCollectionGroup.empty()) {
        for (const auto& row : ConfigDescription::configCollection().configCollection.trees) {
            listCollectionGroup.push_back(std::make_shared<RoleCollectionGroup>(row));
            for (const auto& card : listCollectionGroup.back()->listCollections)
                mapRoleCollections[card->Key()] = card;
        }
    }
    for (const auto& group : listCollectionGroup) group->init();
    for (const auto& saved : dataSave.saveCollection.listCollections) {
        // A saved card whose name is not in the tables is skipped but stays in the save.
        if (const auto card = FindRoleCollection(saved->name)) card->saveCollectionCard = saved;
    }
}

RoleCollectionPtr GlobalRole::FindRoleCollection(const std::string& name) const {
    return ValueOrDefault(mapRoleCollections, name);
}

RoleCollectionPtr GlobalRole::AddCollection(const std::string& name, std::int64_t count) {
    RoleCollectionPtr card = FindRoleCollection(name);
    if (card) card->AddChip(count);
    return card;
}

RoleCollectionPtr GlobalRole::IAddCollection(const std::string& name, std::int64_t count) {
    return Instance() ? Instance()->AddCollection(name, count) : nullptr;
}

// Returns the card while it is below its maximum level; null means unknown or already at the
// maximum.
RoleCollectionPtr GlobalRole::CheckCollectionFull(const std::string& key) const {
    RoleCollectionPtr card = FindRoleCollection(key);
    return card && !card->isMaxLevel() ? card : nullptr;
}

// The counterpart: returns the card once it is at its maximum level, and null otherwise.
RoleCollectionPtr GlobalRole::CheckCollectionNotFull(const std::string& key) const {
    RoleCollectionPtr card = FindRoleCollection(key);
    return card && card->isMaxLevel() ? card : nullptr;
}

void GlobalRole::CountOwnCollection() {
    // Both counters restart from zero, so repeated calls from Calculate do not accumulate.
    CountsOwnCollection = 0;
    StarsOwnCollection = 0;
    for (const auto& [name, card] : mapRoleCollections) {
        CountsOwnCollection += card->isExist() ? 1 : 0;
        StarsOwnCollection += card->Level();
    }
}

}  // namespace myriad
