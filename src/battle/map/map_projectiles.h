#pragma once

#include <vector>

#include "engine/core/template.h"

namespace myriad {

class PerfabBullet;
class PerfabHomeLode;
class PerfabHomeMap;
class UAVControl;

/// The bullets and drones in the air.
class MapProjectiles {
public:
    explicit MapProjectiles(PerfabHomeMap& map) : map(map) {}

    /// A new bullet at `point`, for its shooter to fill.
    PerfabBullet& AddBullet(const Template<PerfabBullet>& source, Vec2 point);
    void OnEventBulletOver(PerfabBullet& bullet);
    /// Lets a piercing bullet strike the monsters that it is passing.
    void BulletTestOnly(PerfabBullet& bullet);
    void DestroyBullets();

    /// A new drone at `point`, for its hunter to fill.
    UAVControl& AddUAV(const Template<UAVControl>& source, Vec2 point);
    /// Destroys it.
    void RemoveUAV(UAVControl& drone);
    int CountUAV() const { return static_cast<int>(listUAVControl.size()); }
    void DestroyDrones();

    std::vector<Ref<PerfabBullet>> mapBullet;

private:
    PerfabHomeMap& map;
    std::vector<Ref<UAVControl>> listUAVControl;
    std::vector<Ref<PerfabHomeLode>> listHomeHomeLodeBullet;  ///< A strike may change the map's own list.
};

}  // namespace myriad
