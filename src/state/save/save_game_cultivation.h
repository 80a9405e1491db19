#pragma once

#include <array>

#include "foundation/time/date_time.h"
#include "state/save/save_cultivation_pet.h"

namespace myriad {

/// An incubation slot.
struct SaveCultivationPetEgg {
    std::string name;         ///< The pet kind; empty while the slot is free.
    Ticks time = 0;           ///< When the egg would hatch without videos.
    std::int64_t timeAD = 0;  ///< Seconds that videos have taken off.

    Ticks timeOver() const;
    void Clear() { *this = {}; }
};

/// All that pet cultivation keeps.
struct SaveGameCultivation {
    static constexpr std::size_t kPetKinds = 4;
    /// What one big fragment is worth in ordinary ones.
    static constexpr int kChipsPerChipX = 3;

    std::int64_t chipS = 0;  ///< Fragments.
    std::int64_t chipX = 0;  ///< Big fragments of older saves; a load converts them.
    Ticks time_money = 0;    ///< How far the accruals have paid; 0 before the first.
    BigInteger pet_money;    ///< Accrued and not collected yet.
    BigInteger pet_money_seconds;
    std::int64_t pet_enginer = 0;  ///< Energy accrued.
    std::int64_t pet_enginer_seconds = 0;
    std::int64_t pet_count_ad_day = 0;  ///< With the next field: the day's video speed-ups and their day.
    std::int64_t pet_count_ad_time = 0;
    std::vector<std::string> listCollections;      ///< The cards that energy will open, in order.
    std::array<std::int64_t, kPetKinds> counts{};  ///< Eggs by pet kind.
    std::vector<std::shared_ptr<SaveCultivationPetEgg>> listCultivationPetEgg;
    std::vector<PetPtr> listCultivationPet;

    /// Null when every slot is taken.
    std::shared_ptr<SaveCultivationPetEgg> freeSaveCultivationPetEgg() const;
    /// Tops `listCollections` up.
    void updatelistCollections();
    /// Accrues the whole seconds since `time_money` at the old rates, keeping the fraction left over for the
    /// next call, then stores the new rates a second.
    void UpdatePetMoney(const BigInteger& money, std::int64_t energy, DateTime now);
    /// Sends the pet into battle, in place of the earliest one when all places are taken, or calls it home.
    void PlayPet(const PetPtr& pet);
    /// The pets in battle, in list order.
    std::vector<PetPtr> PetsInPlay() const;
};

}  // namespace myriad
