#include "sim/player/player.h"

#include "sim/player/collecting.h"
#include "sim/player/daily.h"
#include "sim/player/equipment.h"
#include "sim/player/evolving.h"
#include "sim/player/exploring.h"
#include "sim/player/levels.h"
#include "sim/player/pet_keeping.h"
#include "sim/player/team.h"
#include "sim/sitting.h"
#include "ui/screens/evolution/evolution_actions.h"

namespace myriad {
namespace {

/// Between two looks at the level buttons.
constexpr double kGlanceSeconds = 3;

/// Something that the player does now and then. Times are seconds of the sitting.
struct Habit {
    void (*act)(Sitting&);
    double period;
    double due = 0;
};

}  // namespace

void Play(Sitting& sitting, const std::function<void()>& beforeEvolving) {
    // A newcomer watches the battle for a while before looking around.
    const double settled = TakeOfflinePay(sitting) ? 0 : 60;
    Habit habits[] = {
        {KeepUpSpeed, 30, settled},    {TendEquipment, 20},        {ClaimRewards, 30, settled},
        {DoDailyRound, 3600, settled}, {TendPets, 600, settled},   {FillTeam, 60, 2 * settled},
        {Explore, 1800, 10 * settled}, {RaiseCards, 120, settled},
    };
    StallWatch stall;
    while (sitting.Left() > 0) {
        sitting.Wait(kGlanceSeconds);
        for (Habit& habit : habits) {
            if (sitting.Elapsed() < habit.due) continue;
            habit.act(sitting);
            habit.due = sitting.Elapsed() + habit.period;
        }
        SpendMoney(sitting);
        if (!stall.IsTimeToEvolve(sitting)) continue;
        beforeEvolving();
        sitting.log.NoteEvolution();
        Evolve();
        SpendPoints(sitting);
        RenewTeam(sitting);
    }
}

}  // namespace myriad
