/*
 * Renews the headhunter's offers by day and rolls the candidates' traits from the role table.
 */
#include "state/save/save_new_role.h"

#include "engine/core/random.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

void SaveNewRole::Open() {
    // Without a network time nothing is renewed, and the offers stay as they are.
    const std::optional<DateTime> now = GameState().Host().NetworkNow();
    if (now && GameState().dataSave.zone.IsNewDay(*now, time)) *this = {.time = now->ToTicks()};
}

// Only tops the list up: existing offers are neither rolled again nor cut down to `count`.
void DataSave::RandNewCandidate(std::int64_t count, int maxLevel) {
    auto& offers = saveNewRole.listNewRoles;
    while (std::ssize(offers) < count) {
        RandCandidateData(*offers.emplace_back(std::make_shared<SaveNewRoleOne>()), maxLevel);
    }
}

void DataSave::RandCandidateData(SaveNewRoleOne& offer, int level) {
    const ConfigRoleData& table = ConfigDescription::configHome().configRoleData;
    // The 1 added keeps kind 0 for the default role, so no candidate gets it. The kind must be set
    // before the lines below look up its ranges.
    offer.kind = static_cast<int>(RuleRandom().Index(table.listRole.size())) + 1;
    offer.level = level;
    offer.isUsed = false;
    const ConfigRoleBase& kind = table.RoleBaseForKind(offer.kind);
    offer.grow = ConfigDescription::configAttribute().RangeMaxRoleQuality(level);
    offer.AttackSpeed = kind.AttackSpeedRange.Value();
    offer.DoubleValue = kind.DoubleValueRange.Value();
    offer.DoublePercent = kind.DoublePercentRange.Value();
}

}  // namespace myriad
