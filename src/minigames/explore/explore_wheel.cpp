/*
 * Spins a pointer, lights the sector it points at and pays the saved stake times that sector's
 * multiplier. Spin starts SpinAndPay, which speeds the pointer up, holds it and slows it down, one
 * physics step at a time through Turn. Only the length of the hold is random; the prize follows
 * from where the pointer stops.
 */
#include "minigames/explore/explore_wheel.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "minigames/explore/explore_data.h"
#include "minigames/explore/simgame_explore_control.h"
#include "ui/main_canvas/main_canvas_control.h"

namespace myriad {
namespace {

constexpr float kFullTurn = 360;
constexpr float kTopSpeed = 1800;                          ///< Degrees a second.
// The top speed is therefore reached in about one second, and lost again in another.
constexpr float kSpeedChange = 1800 * Time::kPhysicsStep;  ///< In one step.

}  // namespace

int ExploreWheel::indexLight(float angle) {
    constexpr int kSectors = std::ssize(kMultipliers);
    constexpr float kSector = kFullTurn / kSectors;
    // Half a sector is added so that sector 0 is centred on the top. With four sectors of 90
    // degrees, an angle of 50 gives 95 / 90 = 1, and 350 gives 395 / 90 = 4, which the remainder
    // turns back into 0.
    return static_cast<int>((angle + kSector / 2) / kSector) % kSectors;
}

void ExploreWheel::Show() {
    contentTurntable->Show();
    ShowLight();
}

void ExploreWheel::Spin() {
    // Keeps a second spin from starting while this one runs.
    buttnTurntable->SetInteractable(false);
    board.StartRoutine(SpinAndPay());
}

Routine ExploreWheel::SpinAndPay() {
    float circle_time = RuleRandom().Range(2.0f, 5.0f);
    float circle_speed = 0;
    co_await Wait::Frame();
    while (circle_speed < kTopSpeed) co_await Turn(circle_speed += kSpeedChange);
    for (; circle_time > 0; circle_time -= Time::kPhysicsStep) co_await Turn(kTopSpeed);
    while (circle_speed > 0) co_await Turn(circle_speed -= kSpeedChange);
    co_await Wait::Seconds(1);

    // The stake leaves the save only now, right before it is paid, so a spin that is broken off
    // earlier leaves it there.
    const BigInteger stake = std::exchange(ExploreSave().value_Turntable, 0);
    const BigInteger paid = board.prizes.ShowerMoney(stake * kMultipliers[Sector()]);
    MainCanvasControl::IPopText(
        Format("[转盘游戏]:获得{0}{1}", BigIntegerExtends::BToS(paid), GlobalRole::M));
    contentTurntable->Hide();
}

Routine ExploreWheel::Turn(float speed) {
    co_await Wait::PhysicsStep();
    pointerTurntable->rotation =
        std::fmod(pointerTurntable->rotation + speed * Time::kPhysicsStep, kFullTurn);
    ShowLight();
}

// The interface counts its angles clockwise.
int ExploreWheel::Sector() const {
    // The outer remainder turns 360, from a pointer at rest on 0, into 0, as indexLight needs an
    // angle below 360. A rotation of 90 becomes 270 and gives sector 3.
    return indexLight(std::fmod(kFullTurn - pointerTurntable->rotation, kFullTurn));
}

void ExploreWheel::ShowLight() {
    for (int sector = 0; sector < std::ssize(showLight); ++sector)
        showLight[sector]->SetShown(sector == Sector());
}

}  // namespace myriad
