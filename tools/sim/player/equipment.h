#pragma once

namespace myriad {

class Sitting;

/// Wears the best items, upgrades and merges them, sells the rest and sets the auto-sell switches to match.
void TendEquipment(Sitting& sitting);

}  // namespace myriad
