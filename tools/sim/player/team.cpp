/*
 * Hires roles from the candidates on offer. FillTeam and RenewTeam share Recruit, which looks
 * through the offer, asks for a new search and repeats until nothing more is wanted, the essence
 * runs low or a search is refused. With a free place, Consider takes only the scarcest kinds; in a
 * full team it first dismisses the role that Replaceable picks.
 */
#include "sim/player/team.h"

#include "sim/sitting.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/headhunters/hiring.h"

namespace myriad {
namespace {

constexpr int kMostSearches = 100;
/// A full team searches while the essence would pay for it this many times.
constexpr int kThrift = 25;
constexpr double kWorthReplacing = 1.1;

const ConfigRoleData& Table() { return ConfigDescription::configHome().configRoleData; }

/// Relative to the weakest role of the kind.
double Strength(const ConfigRoleBase& kind, int stars, int grade) {
    const ConfigAttributeQuality& factors = kind.configAttributeQuality;
    return static_cast<double>(factors.QualityForLevel(stars).PowerGame(grade)) /
           static_cast<double>(factors.QualityForLevel(0).PowerGame(0));
}

bool IsKept(const Sitting& sitting, const ConfigRoleBase& kind) {
    return sitting.options.onlyKind.empty() || sitting.options.onlyKind == kind.name;
}

bool IsScarcest(const Sitting& sitting, const ConfigRoleBase& kind) {
    const auto count = [](const ConfigRoleBase& row) { return GameState().CountRoleKind(row.avatar); };
    // Ties pass: with counts of 2, 1 and 1, both kinds that have one role qualify, and in an empty
    // team every kept kind does.
    return std::ranges::none_of(Table().listRole, [&](const ConfigRoleBase& other) {
        return IsKept(sitting, other) && count(other) < count(kind);
    });
}

/// The weakest role that a newcomer of `kind` may replace without upsetting the team's make-up; may be null.
RoleDataPtr Replaceable(const Sitting& sitting, const ConfigRoleBase& kind, double strength) {
    RoleDataPtr weakest;
    // A newcomer of strength 3.3 needs a role of its own kind below about 3; the bar then drops to
    // each weaker role found.
    double least = strength / kWorthReplacing;
    for (const RoleDataPtr& role : GameState().listRoleData) {
        // A role of an unwanted kind goes at once, however strong it is.
        if (!IsKept(sitting, *role->configRoleBase)) return role;
        const double own = Strength(*role->configRoleBase, role->role_level(), role->role_grow());
        if (role->configRoleBase != &kind || own >= least) continue;
        weakest = role;
        least = own;
    }
    return weakest;
}

void Consider(Sitting& sitting, SaveNewRoleOne& candidate) {
    const ConfigRoleBase& kind = Table().RoleBaseForKind(candidate.kind);
    if (candidate.isUsed || !IsKept(sitting, kind)) return;
    if (IsTeamFull()) {
        const RoleDataPtr leaver =
            Replaceable(sitting, kind, Strength(kind, candidate.level, candidate.grow));
        if (!leaver) return;
        DismissRole(leaver);
    } else if (!IsScarcest(sitting, kind)) {
        return;
    }
    HireCandidate(candidate);
    MainCanvasControl::Instance()->ReloadPlayer();
    sitting.log.NotePurchase();
}

void Recruit(Sitting& sitting, bool replaces) {
    const auto isLooking = [replaces] { return replaces || !IsTeamFull(); };
    OpenCandidates();
    for (int search = 0; search < kMostSearches; ++search) {
        for (const auto& candidate : OfferedCandidates()) {
            if (isLooking()) Consider(sitting, *candidate);
        }
        // A full team stops below 25 times the search price: at a price of 40, with less than
        // 1000. While a place is free, only a refused search or kMostSearches ends the loop.
        if (!isLooking() || (IsTeamFull() && GameState().score() < GameState().scoreHire() * kThrift)) return;
        if (!SearchCandidates()) return;
    }
}

}  // namespace

void FillTeam(Sitting& sitting) {
    const auto isMisfit = [&](const RoleDataPtr& role) { return !IsKept(sitting, *role->configRoleBase); };
    // One role of an unwanted kind lets even a full team search, and for this call stronger
    // newcomers may then replace roles of their own kind too.
    Recruit(sitting, std::ranges::any_of(GameState().listRoleData, isMisfit));
}

void RenewTeam(Sitting& sitting) { Recruit(sitting, true); }

}  // namespace myriad
