#pragma once

namespace myriad {

class Sitting;

/// One visit to the pets: collects, hatches and places eggs, feeds pets to each other for their money grade,
/// sends the best into battle and spends the fragments.
void TendPets(Sitting& sitting);

}  // namespace myriad
