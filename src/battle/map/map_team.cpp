/*
 * Keeps the roles on the map in step with the player's role records. PutDownRole() can be repeated
 * during a fight: it reuses the object of a record that is already listed and creates one near the
 * ship for a new record. Death, revival and withdrawal work on the same list, and changes to the
 * hearts are passed on to the ship.
 */
#include "battle/map/map_team.h"

#include "battle/battle_rules.h"
#include "battle/home_land.h"
#include "battle/map/perfab_home_map.h"
#include "battle/roles/perfab_home_role.h"
#include "battle/ship/perfab_mother_ship.h"
#include "engine/core/random.h"
#include "engine/paths/path_graph.h"

namespace myriad {

void MapTeam::PutDownRole() {
    std::vector<Ref<PerfabHomeRole>> roles;
    for (const RoleDataPtr& roleData : GameState().listRoleData) roles.emplace_back(ObjectOf(roleData));
    // ObjectOf() searches the old list, so the new one replaces it only when complete. Roles whose
    // record is gone drop off here.
    listHomeHomeRole = std::move(roles);
    HomeLand::Instance()->PostRoleAttribute();
}

void MapTeam::RemoveRole(PerfabHomeRole& role) {
    // The next map may have linked the record to an object of its own by now.
    if (role.roleData->perfabHomeRole == role) role.roleData->perfabHomeRole = nullptr;
    if (std::erase(listHomeHomeRole, &role) > 0) HomeLand::Instance()->PostRoleAttribute();
}

void MapTeam::BringHome() {
    for (const Ref<PerfabHomeRole>& role : listHomeHomeRole) {
        map.effects.AddEffectToMap(effectTransfer, role->Position());
        role->rigidbody2D->SetPosition(RandomSpotByShip());
        role->Relife();
        map.effects.AddEffectToMap(effectTransfer, role->Position());
    }
}

void MapTeam::KillAll() {
    for (const Ref<PerfabHomeRole>& role : listHomeHomeRole) role->PlayerDeath();
}

void MapTeam::Withdraw() {
    // The list is empty before the first object hides, so a role removed meanwhile cannot disturb
    // the loop.
    for (const Ref<PerfabHomeRole>& role : std::exchange(listHomeHomeRole, {})) role->Owner().Hide();
}

bool MapTeam::IsWipedOut() const {
    // True for an empty list too, so dismissing the last role counts as a wipe-out.
    return std::ranges::all_of(listHomeHomeRole, [](const auto& role) { return role->isDeath(); });
}

void MapTeam::reduceHearts(int change) {
    // Added, not subtracted: -1 takes a heart and 2 gives two.
    counRelife += change;
    map.motherShip->SetHearts(counRelife);
}

bool MapTeam::SharePower(const BigInteger& hit) {
    const int gods = GameState().CountRoleGodForKind(static_cast<int>(RoleBodyAvatar::RBA_robot));
    if (gods <= 0) return false;
    std::vector<PerfabHomeRole*> robots;
    for (const Ref<PerfabHomeRole>& role : listHomeHomeRole) {
        if (role->IsRobot() && role->roleData->isGodRole() && role->CanLook()) robots.push_back(role.Get());
    }
    if (robots.empty()) return false;
    // A scaled hit of 900 over 3 robots gives each 300, with the sign of the hit kept. The test
    // above rules out a division by 0.
    const BigInteger share =
        ApplyRate(hit, RoleTable().configRobotSkill.GetPowerAddGod(gods)) / robots.size();
    for (PerfabHomeRole* robot : robots) robot->AddRoleHP(share);
    return true;
}

PerfabHomeRole& MapTeam::ObjectOf(const RoleDataPtr& roleData) {
    for (const Ref<PerfabHomeRole>& role : listHomeHomeRole) {
        if (role->roleData == roleData) return *role;
    }
    PerfabHomeRole& role = perfabHomeRole.Create(*map.contentRole);
    role.rigidbody2D->SetPosition(RandomSpotByShip());
    role.Init(map, roleData);
    roleData->perfabHomeRole = role;
    return role;
}

Vec2 MapTeam::RandomSpotByShip() const {
    const Vec2 offset{RuleRandom().Range(-2.f, 2.f), RuleRandom().Range(-0.5f, 0.5f)};
    return map.graph->NearestWalkable(map.motherShip->Position() + offset);
}

}  // namespace myriad
