#pragma once

#include <bitset>
#include <cstdint>
#include <vector>

#include "state/save/save_cultivation_pet.h"

// What the player does with pets. Each action recomputes the team where it must. One that is refused, or
// that names a pet the player no longer has, changes nothing.

namespace myriad {

struct ConfigGameCultivationUpgrade;

/// The entries that a pet is born with: those that an annex can raise.
inline constexpr std::size_t kPetEntries = 5;

/// Sends the pet into battle, or calls it home.
void SwitchPetBattle(const PetPtr& pet);

/// In ordinary fragments, also for a row that counts big ones.
std::int64_t PetUpgradePrice(const ConfigGameCultivationUpgrade& row);
bool CanUpgradePet(const SaveCultivationPet& pet);
/// Buys one level, or with `repeat` all that the fragments allow. False when it bought none.
bool UpgradePet(const PetPtr& pet, bool repeat = false);

/// True, after a toast, for a locked pet.
bool IsKeptByLock(const SaveCultivationPet& pet);
/// Gives back half the count of the last level bought.
bool ReleasePet(const PetPtr& pet);

/// The entries of `pet` that would rise: one for each open entry of the same kind that `food` has.
std::bitset<kPetEntries> EntriesRaisedBy(const SaveCultivationPet& pet, const SaveCultivationPet& food);
int MoneyGradeAfterAnnex(const SaveCultivationPet& pet, const SaveCultivationPet& food);
/// `pet` devours `food`.
bool AnnexPet(const PetPtr& pet, const PetPtr& food);

/// Merges a full set of pets of one kind into a new one, whose entries are drawn from theirs. Null when
/// refused.
PetPtr RebirthPets(const std::vector<PetPtr>& chosen);

}  // namespace myriad
