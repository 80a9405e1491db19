/*
 * Keeps the candidates on offer in the save, sells a fresh set of them, and moves people into and
 * out of the team. Opening and searching both end in FillPlaces, which draws only when the list is
 * too short. A hired candidate is marked as used and stays in the list, so it still fills its
 * place. Hiring and dismissing also update the role list of the battle, if one exists.
 */
#include "ui/screens/headhunters/hiring.h"

#include "battle/home_land.h"
#include "battle/roles/perfab_home_role.h"
#include "state/global_role.h"
#include "state/lookup.h"

namespace myriad {
namespace {

int CountPlaces() {
    // One place is there from the start and the bonus adds up to two: a bonus of 0 gives 1 place,
    // 1 gives 2, and 5 is cut to give 3.
    return 1 + std::clamp(GameState().bonus.nEvolutionHontersAmount, 0, kMostCandidates - 1);
}

void FillPlaces() {
    GlobalRole& state = GameState();
    // A list that is long enough is left alone, so FillPlaces does not replace offers that already
    // fill the places.
    if (std::ssize(state.dataSave.saveNewRole.listNewRoles) < CountPlaces()) {
        state.dataSave.RandNewCandidate(CountPlaces(), state.RangeRoleLevel());
    }
}

bool MeetsFilter(const SaveNewRoleOne& candidate) {
    const SaveHeadhunter& filter = GameState().dataSave.saveHeadhunter;
    // Kinds count from 1 and the filter's entries from 0, so kind 3 reads `can_play[2]`. A kind
    // without an entry is never wanted.
    const std::ptrdiff_t avatar = std::ptrdiff_t{candidate.kind} - 1;
    return !candidate.isUsed && HasIndex(filter.can_play, avatar) && filter.can_play[avatar] &&
           candidate.level >= filter.value_star && candidate.grow >= filter.value_quality;
}

SaveRoleBase MemberRecord(const SaveNewRoleOne& candidate) {
    SaveRoleBase role;
    role.Copy(candidate);
    return role;
}

}  // namespace

std::vector<std::shared_ptr<SaveNewRoleOne>> OfferedCandidates() {
    // The list is a copy, so cutting it leaves the save whole. The candidates themselves are
    // shared, and marking one as used here marks it in the save.
    auto offers = GameState().dataSave.saveNewRole.listNewRoles;
    if (std::ssize(offers) > CountPlaces()) offers.resize(CountPlaces());
    return offers;
}

void OpenCandidates() {
    GameState().dataSave.saveNewRole.Open();
    FillPlaces();
}

bool CanAffordSearch() { return GameState().score() >= GameState().scoreHire(); }

bool SearchCandidates() {
    if (!CanAffordSearch()) return false;
    GlobalRole& state = GameState();
    state.AddScore(-state.scoreHire());
    ++state.dataSave.saveNewRole.countHire;
    // The old set has to go first; otherwise FillPlaces would find enough candidates and draw
    // none.
    state.dataSave.saveNewRole.Clear();
    FillPlaces();
    return true;
}

bool IsWantedCandidateOffered() {
    return std::ranges::any_of(OfferedCandidates(), [](const auto& offer) { return MeetsFilter(*offer); });
}

bool IsFilterNarrowed() {
    const SaveHeadhunter& filter = GameState().dataSave.saveHeadhunter;
    return filter.value_star > 0 || filter.value_quality > 0 ||
           !std::ranges::all_of(filter.can_play, std::identity());
}

RoleDataPtr ProspectiveMember(const SaveNewRoleOne& candidate) {
    // Built on a record of its own and not added to the team, so it serves as a preview.
    const auto member = std::make_shared<RoleData>(std::make_shared<SaveRoleBase>(MemberRecord(candidate)));
    member->CalculateOnce();
    return member;
}

bool IsTeamFull() { return std::ssize(GameState().listRoleData) >= GameState().limitRoleMax(); }

bool HireCandidate(SaveNewRoleOne& candidate) {
    if (candidate.isUsed || IsTeamFull()) return false;
    if (!GameState().AddNewRole(MemberRecord(candidate))) return false;
    // Marked only after the team has accepted the record, so a refusal leaves the candidate on
    // offer.
    candidate.isUsed = true;
    if (HomeLand* land = HomeLand::Instance()) land->UpdateRoleList();
    return true;
}

bool DismissRole(const RoleDataPtr& role) {
    if (!GameState().DeleteRole(role)) return false;
    if (role->perfabHomeRole) role->perfabHomeRole->Owner().Destroy();
    if (HomeLand* land = HomeLand::Instance()) land->UpdateRoleList();
    return true;
}

}  // namespace myriad
