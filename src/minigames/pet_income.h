#pragma once

#include <cstdint>

#include "foundation/numbers/big_integer.h"

namespace myriad {

/// The money that all pets make in a second; at least 1 for each pet whose level has an output row.
BigInteger MoneySecondsOfPets();
std::int64_t EnergySecondsOfPets();

}  // namespace myriad
