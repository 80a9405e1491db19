#include "sim/player/evolving.h"

#include <functional>
#include <limits>

#include "sim/sitting.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/screens/evolution/evolution_actions.h"

namespace myriad {
namespace {

/// A run has stalled when it has not won this many levels in this many real seconds.
constexpr int kStride = 4;
constexpr double kStallSeconds = 240;
/// A run that is cut off early leaves the team on easy levels overnight, so none is begun this late.
constexpr double kShortestRunSeconds = 600;

/// The real seconds that the player bears with a stall: the fewer, the more the run adds to all the points
/// that were ever earned. The first evolution is not hurried, since nobody knows yet what it brings.
double Patience() {
    const GlobalRole& state = GameState();
    const BigInteger gain = state.evolutionNow + state.evolutionOffline();
    const BigInteger& earned = state.saveAchievement().evolutionTotal;
    if (!CanEvolve() || gain * 10 < earned) return std::numeric_limits<double>::infinity();
    return earned > 0 && gain >= earned ? kStallSeconds / 2 : kStallSeconds;
}

/// The points that the player would give for a level of the node, where a minor one is worth 1.
double Worth(const ConfigEvolutionRole& node) {
    switch (node.kind) {
        using enum emEvolutionRoleClass;
        case ERC_Power_Percent:
        case ERC_Energy_Percent: return 5;
        case ERC_Role_Double_Power_Value: return 15;
        case ERC_Attack_Speed_Percent:
        case ERC_Attack_Double_Percent:
        case ERC_Attack_Double_value: return 2;
        default: return 1;
    }
}

double Worth(const ConfigEvolutionHome& node) {
    switch (node.kind) {
        using enum emEvolutionHomeClass;
        case EHC_Count_People:
        case EHC_Game_Intensity: return 15;
        case EHC_Quality_Role: return 8;
        case EHC_Time_Offline:
        case EHC_Relife:
        case ERC_Fly_MapStart:
        case ERC_Fly_LoadLevel: return 4;
        case ERC_Equip_GroupB:
        case ERC_Fly_Auto: return 0.2;
        default: return 1;
    }
}

struct Bargain {
    double pricePerWorth = std::numeric_limits<double>::infinity();
    std::function<bool()> buy = [] { return false; };
};

/// False when the tree is finished.
template <class Row>
bool LookThrough(const std::vector<Row>& tree, Bargain& best) {
    bool isOpen = false;
    for (const Row& node : tree) {
        const double pricePerWorth = ProgressOf(node).price.ToDouble() / Worth(node);
        if (pricePerWorth <= 0) continue;
        isOpen = true;
        if (pricePerWorth < best.pricePerWorth) best = {pricePerWorth, [&node] { return BuyNode(node); }};
    }
    return isOpen;
}

}  // namespace

bool StallWatch::IsTimeToEvolve(const Sitting& sitting) {
    const std::int64_t level = GameState().gameWave();
    if (level < mark || level >= mark + kStride) {
        mark = level;
        since = sitting.Elapsed();
    }
    return sitting.Elapsed() - since >= Patience() && sitting.Left() >= kShortestRunSeconds;
}

void SpendPoints(Sitting& sitting) {
    const ConfigEvolutionTree& trees = ConfigDescription::configEvolution().configEvolution;
    for (;;) {
        Bargain best;
        if (!LookThrough(trees.treesRoles, best)) sitting.log.NoteHad("whole_role_tree");
        if (!LookThrough(trees.treesHome, best)) sitting.log.NoteHad("whole_home_tree");
        if (!best.buy()) return;
        sitting.log.NotePurchase();
    }
}

}  // namespace myriad
