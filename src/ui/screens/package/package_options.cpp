/*
 * Copies the saved package options into the widgets each time the panel is enabled, and writes
 * each change of a widget straight back to the save data. There is no separate confirm step.
 */
#include "ui/screens/package/package_options.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"
#include "state/global_role.h"

namespace myriad {
namespace {

SaveGameRolePackage& Options() { return GameState().dataSave.package; }

bool HasEquipSets() { return GameState().bonus.nEvolutionEquipGroupB > 0; }

}  // namespace

void PackageOptions::OnEnable() {
    // Set silently, so that filling the widgets does not run the change handlers, one of which
    // recalculates the game state.
    dropdown->SetValueSilently(Options().LockQualityLevel);
    toggleLockEquiptV->SetOnSilently(Options().isLockEquiptV);
    toggleLockEquiptQ->SetOnSilently(Options().isLockEquiptQ);
    toggleTogetherSwitch->SetOnSilently(Options().isSameTogetherSwitch);
    toggleTogether->SetOnSilently(Options().isSameTogether);
    toggleTogether->SetInteractable(HasEquipSets());
}

void PackageOptions::OnEventTogetherEquipt(bool on) {
    // With a group count of 0 this stores false even when the toggle reports on.
    Options().isSameTogether = on && HasEquipSets();
    GameState().Calculate();
}

void PackageOptions::OnEventTogetherSwitchEquipt(bool on) { Options().isSameTogetherSwitch = on; }

void PackageOptions::OnEventTogetherAutoLockBest(bool on) { Options().isLockEquiptV = on; }

void PackageOptions::OnEventTogetherAutoLockBestQ(bool on) { Options().isLockEquiptQ = on; }

void PackageOptions::OnEventDropDownChange(int level) { Options().LockQualityLevel = level; }

}  // namespace myriad
