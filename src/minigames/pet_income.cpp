#include "minigames/pet_income.h"

#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

BigInteger MoneySecondsOfPets() {
    GlobalRole& state = GameState();
    const std::int64_t base = ConfigDescription::configGameExplore().GameCultivationConfig.base_output_money;
    BigInteger total;
    for (const PetPtr& pet : state.saveGameCultivation().listCultivationPet) {
        const ConfigGameCultivationOutPut* output = pet->OutputSeconds();
        if (output == nullptr) continue;
        BigInteger money = state.moneySeconds() * output->money / base * state.mapLevelMax();
        if (money.IsZero()) money = 1;
        if (pet->money > 0) money *= BigInteger::Pow(10, static_cast<unsigned>(pet->money));
        total += money;
    }
    return total;
}

}  // namespace myriad
