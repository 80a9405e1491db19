/*
 * Drives the buff rules of the game state with clock values counted from one fixed noon. Buffs are
 * added, restored from the saved list or expired by Update, and SumBuffs runs before the totals
 * are read. End turns a missing buff into 0.
 */
#include "fixtures/state_fixture.h"

namespace myriad {
namespace {

const DateTime kNoon(2026, 3, 20, 12);

Ticks After(int seconds) { return kNoon.AddSeconds(seconds).ToTicks(); }

class Buffs : public StateFixture {
protected:
    Ticks End(const char* name) const {
        const auto buff = state->FindRoleBuff(name);
        return buff ? buff->itemBuffur->time_over : 0;
    }
};

TEST_F(Buffs, StackTheirTimeActAndExpire) {
    EXPECT_EQ(state->AddOneBuffer("slow", After(0)), nullptr);
    EXPECT_EQ(state->AddOneBuffer("money", 0), nullptr);
    state->AddOneBuffer("money", After(0));
    state->AddOneBuffer("money", After(100));
    state->AddOneBuffer("attack", After(0));
    state->SumBuffs();
    state->Calculate();
    EXPECT_EQ(state->Captain()->RoleAttack(), 300);

    host.buffReloads = 0;
    state->Update(After(1200));
    state->SumBuffs();
    EXPECT_EQ(host.buffReloads, 1);
    EXPECT_EQ(state->Captain()->RoleAttack(), 100);
    EXPECT_EQ(state->DoubleValueMoney(), 3);
    EXPECT_EQ(state->countHomeParticelEffect, 1);
    // At second 1200 the money buff, used twice, still runs, and one tick later it is gone: the
    // end instant itself belongs to the buff.
    state->Update(After(1200) + 1);
    EXPECT_TRUE(state->dataSave.saveBuffers.listBuffs.empty());
    EXPECT_EQ(state->countHomeParticelEffect, 0);
}

TEST_F(Buffs, AtTheStartAMissingVideoBuffJoinsThoseStillRunning) {
    SaveBuffers& saved = state->dataSave.saveBuffers;
    saved.NewItemBuffer({"money", After(50)});
    saved.NewItemBuffer({"gone", After(999)});
    // At second 51 money has ended, and the later end of "gone" gives attack nothing to join.
    state->initRoleBuff(kNoon.AddSeconds(51));
    EXPECT_EQ(End("attack"), 0);
    state->initRoleBuff(kNoon);
    EXPECT_EQ(End("attack"), After(50));
    EXPECT_EQ(saved.listBuffs.size(), 2);
}

TEST_F(Buffs, LostOnesReturnOnlyOnADayWhoseVideosAreUsedUp) {
    state->saveAchievement().timeGameTick = After(0);
    state->saveAchievement().countADHome = 4;
    state->initRoleBuff(kNoon);
    state->saveAchievement().countADHome = 5;
    state->initRoleBuff(kNoon.AddDays(1));
    EXPECT_EQ(End("money"), 0);
    state->initRoleBuff(kNoon);
    // Money's 3000 seconds are five times the 600 that one use adds.
    EXPECT_EQ(End("money"), After(3000));
    EXPECT_EQ(End("attack"), After(1500));
}

}  // namespace
}  // namespace myriad
