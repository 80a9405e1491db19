/*
 * Creates bullets and drones under contentRole, lists them and discards them. An entry leaves its
 * list before its object is discarded, singly or all at once, so no loop here walks a list that a
 * removal could change.
 */
#include "battle/map/map_projectiles.h"

#include "battle/bullets/perfab_bullet.h"
#include "battle/bullets/uav_control.h"
#include "battle/field.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "engine/paths/path_graph.h"

namespace myriad {

PerfabBullet& MapProjectiles::AddBullet(const Template<PerfabBullet>& source, Vec2 point) {
    PerfabBullet& bullet = source.Create(*map.contentRole);
    bullet.homeMap = map;
    bullet.SetPosition(point);
    mapBullet.emplace_back(bullet);
    return bullet;
}

void MapProjectiles::OnEventBulletOver(PerfabBullet& bullet) {
    // DestroyBullets() skips this call, so bullets swept away at a win are not reported to the
    // ship.
    if (bullet.kindBullet == PerfabBullet::BK_FormHome) map.shipFire.OnBulletOver();
    std::erase(mapBullet, &bullet);
    Discard(bullet.Owner());
}

void MapProjectiles::BulletTestOnly(PerfabBullet& bullet) {
    // Copied anew on each call, so a monster added by a strike is not hit before the bullet's next
    // test.
    listHomeHomeLodeBullet = map.waves.listHomeHomeLode;
    for (const Ref<PerfabHomeLode>& monster : listHomeHomeLodeBullet) monster->health.BulletTestOnly(bullet);
}

void MapProjectiles::DestroyBullets() {
    for (const Ref<PerfabBullet>& bullet : std::exchange(mapBullet, {})) Discard(bullet->Owner());
}

UAVControl& MapProjectiles::AddUAV(const Template<UAVControl>& source, Vec2 point) {
    UAVControl& drone = source.Create(*map.contentRole);
    drone.homeMap = map;
    drone.rigidbody2D->SetPosition(map.graph->NearestWalkable(point));
    listUAVControl.emplace_back(drone);
    return drone;
}

void MapProjectiles::RemoveUAV(UAVControl& drone) {
    std::erase(listUAVControl, &drone);
    Discard(drone.Owner());
}

void MapProjectiles::DestroyDrones() {
    for (const Ref<UAVControl>& drone : std::exchange(listUAVControl, {})) Discard(drone->Owner());
}

}  // namespace myriad
