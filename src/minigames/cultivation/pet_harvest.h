#pragma once

#include <cstdint>

// Collecting what the pets have made. It accrues through
// `UpdatePetMoney(MoneySecondsOfPets(), EnergySecondsOfPets(), now)` of the saved record.

namespace myriad {

/// Pays the accrued money; false when there is none.
bool CollectPetMoney();

/// The card chips that the accrued energy is worth, up to the most that can wait.
std::int64_t CardsWaiting();
/// Turns the energy into those chips, with a toast for each. At the limit the surplus energy is lost.
void CollectPetCards();

}  // namespace myriad
