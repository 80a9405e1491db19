/*
 * Plays many levels with the real tables and random meddling, and checks that each ends in time,
 * that nobody is stuck or off the paths, and that no objects remain. PlayLevel opens a level and
 * steps it frame by frame; after each frame it runs the checks and may call Meddle. The choices
 * come from a generator seeded together with the game, so a failing seed can be played again. A
 * second test compares two whole saves from one seed.
 */
#include <map>

#include "battle/battle_test.h"
#include "engine/core/random.h"
#include "engine/paths/path_graph.h"

namespace myriad {
namespace {

/// The shipped tables, played by a careless player on an uneven machine.
class Soak : public BattleTest, public testing::WithParamInterface<int> {
protected:
    /// A stalemate ends after 300 seconds, unless hearts are left then.
    static constexpr double kHeartsLast = 290;
    // The 300 seconds of a stalemate plus some slack for long frames.
    static constexpr double kLongestLevel = 310;
    /// Far more than it takes to cross the map.
    static constexpr double kLongestWalk = 15;

    void Begin(std::uint64_t seed) {
        BootShipped(seed);
        GameState().lockSave = true;
        whims = Random(seed);
        for (int i = 0; i < 4; ++i) HireAnybody();
    }

    void HireAnybody() {
        const ConfigRoleBase& kind = RoleTable().listRole[whims.Index(RoleTable().listRole.size())];
        // AddNewRole may give nothing back, and then there are no levels to set.
        if (const RoleDataPtr hired = GameState().AddNewRole(kind, 0, whims.Range(0, kGod + 1))) {
            hired->saveRoleBase->power_level = hired->saveRoleBase->energy_level = whims.Range(0, 120);
            // The levels were written to the record directly, so the totals have to be worked out
            // again.
            GameState().Calculate();
        }
        HomeLand::Instance()->UpdateRoleList();
    }

    void Meddle() {
        GlobalRole& state = GameState();
        switch (whims.Range(0, 12)) {
            case 0:
                HomeLand::Instance()->CloseMap();
                // Half the time the old map gets a frame to go away, and half the time the next
                // one opens right on top of it.
                if (whims.Value() < 0.5f) Frame();
                levelStart = Time::Now();
                return HomeLand::Instance()->OpenMap(false);
            case 1:
            case 2:
                // Keeps at least two people on the team.
                if (state.listRoleData.size() > 2)
                    Dismiss(state.listRoleData[whims.Index(state.listRoleData.size())]);
                return;
            case 3:
            case 4: return HireAnybody();
            case 5: state.dataSave.saveSetting.openEffect = !state.isEffectOpen(); return;
            case 6:
                // The product is kCloseAward while the panel is shown and 0 otherwise.
                return Map().OnClick(PerfabHomeMap::kCloseAward * Map().award.gameObjectEndAward->IsShown());
            default:
                return HomeLand::Instance()->OnClick({whims.Range(0.f, 720.f), whims.Range(100.f, 800.f)});
        }
    }

    static bool IsOnOpenGround(Vec2 point) {
        return glm::distance(point, Map().graph->NearestWalkable(point)) < 0.1f;
    }

    void ExpectNobodyLostOrStuck() {
        if (!Map().perfabMap) return;
        for (const auto& monster : Map().waves.listHomeHomeLode) {
            // Only a running monster is held to the paths; in other states it may stand off them.
            const bool walks = monster->Status() == HomeLodeBase::SM_Run;
            ASSERT_TRUE(!walks || IsOnOpenGround(monster->Position()));
        }
        for (const auto& role : Map().team.listHomeHomeRole) {
            // try_emplace stores the present time only for a role seen for the first time;
            // otherwise the old entry stays.
            double& since = lastRest.try_emplace(role->roleData, Time::Now()).first->second;
            if (role->Status() != PerfabHomeRole::SR_RunToWork) since = Time::Now();
            // Entries outlive a level, so the later of the two times counts. With a last rest at
            // 100 and a level begun at 160, a role at 170 has walked 10 seconds, not 70.
            ASSERT_LT(Time::Now() - std::max(since, levelStart), kLongestWalk);
        }
    }

    /// Plays one level, chosen at random, to its end.
    void PlayLevel() {
        Time::SetScale(static_cast<float>(whims.Range(1, 4)));
        const float frame = std::array{1.f / 60, 1.f / 15, 1.f / 6, Time::kLongestFrame}[whims.Index(4)];
        Bonus().nEvolutionRelife = whims.Range(0, 3);
        GameState().JumpGameWave(whims.Range(0, 40));
        HomeLand::Instance()->OpenMap(false);
        levelStart = Time::Now();
        // The level is over when the next map has been opened, which mapsOpened shows.
        for (const int opened = mapsOpened; mapsOpened == opened;) {
            Frame(frame);
            ASSERT_LT(Time::Now() - levelStart, kLongestLevel) << "level " << Map().MapLevelNow;
            // With hearts left, the stalemate would not end at 300. Taking them at 290 lets the
            // level finish before the 310 limit.
            if (Time::Now() - levelStart > kHeartsLast) Map().team.counRelife = 0;
            ASSERT_NO_FATAL_FAILURE(ExpectNobodyLostOrStuck());
            // Gives about one whim in five seconds of game time whatever the frame length: a step
            // of 0.1 has a chance of 2%.
            if (whims.Value() < Time::Delta() / 5) Meddle();
        }
    }

    Random whims{0};
    double levelStart = 0;
    std::map<RoleDataPtr, double> lastRest;
};

TEST_P(Soak, EveryLevelEndsAndLeavesNothingBehind) {
    Begin(GetParam());
    // Taken before the first map opens, to be compared with the state after the last one has
    // closed.
    const std::size_t objects = Referable::LiveCount();
    for (int i = 0; i < 50; ++i) ASSERT_NO_FATAL_FAILURE(PlayLevel());
    EXPECT_GT(GameState().money(), 0);

    HomeLand::Instance()->CloseMap();
    Frame();
    EXPECT_EQ(Referable::LiveCount(), objects);
}

// The end is left out, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, Soak, testing::Range(1, 7));

// Not a parameterized test, so it passes its own seed and must not call GetParam.
TEST_F(Soak, OneSeedGivesOneSaveWithEffectsOnOrOff) {
    const auto play = [this](bool effects) {
        Begin(9);
        GameState().dataSave.saveSetting.openEffect = effects;
        GameState().JumpGameWave(kFireLevel);
        HomeLand::Instance()->OpenMap(false);
        for (int i = 0; i < 2000; ++i) Frame(0.1f);
        // The setting is part of the save, so it has to be equal in both runs before the snapshot.
        // What still differs would come from effects changing the game, for example by using up
        // its random numbers.
        GameState().dataSave.saveSetting.openEffect = true;
        return GameState().Snapshot().ToJson();
    };
    EXPECT_EQ(play(true), play(false));
}

}  // namespace
}  // namespace myriad
