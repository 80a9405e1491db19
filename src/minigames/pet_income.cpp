/*
 * Adds up what the pets in the save make per second, money as a big integer and energy as a 64-bit
 * sum. A pet without an output row adds nothing to either.
 */
#include "minigames/pet_income.h"

#include "foundation/numbers/arithmetic.h"
#include "minigames/cultivation/pet_records.h"

namespace myriad {

BigInteger MoneySecondsOfPets() {
    GlobalRole& state = GameState();
    const std::int64_t base = PetRules().base_output_money;
    BigInteger total;
    for (const PetPtr& pet : PetSave().listCultivationPet) {
        const ConfigGameCultivationOutPut* output = pet->OutputSeconds();
        if (output == nullptr) continue;
        // The division comes before the map level: 5 * 3 / 10 * 4 is 1 * 4 = 4.
        BigInteger money = state.moneySeconds() * output->money / base * state.mapLevelMax();
        if (money.IsZero()) money = 1;
        // Applied after the minimum of 1, so an exponent of 2 yields at least 100.
        if (pet->money > 0) money *= BigInteger::Pow(10, static_cast<unsigned>(pet->money));
        total += money;
    }
    return total;
}

std::int64_t EnergySecondsOfPets() {
    std::int64_t total = 0;
    for (const PetPtr& pet : PetSave().listCultivationPet) {
        if (const auto* output = pet->OutputSeconds()) total = SaturatingAdd(total, output->engine);
    }
    return total;
}

}  // namespace myriad
