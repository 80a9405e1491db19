#pragma once

#include <array>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace myriad {

class Button;
class Object;
class SimgameExploreControl;

/// The wheel that multiplies a stake which the save still holds. The stake stays saved until it is paid.
class ExploreWheel {
public:
    /// By sector, anticlockwise from the top.
    static constexpr std::array kMultipliers{1, 20, 5, 100};

    explicit ExploreWheel(SimgameExploreControl& board) : board(board) {}

    /// The sector at an angle in [0, 360), anticlockwise from the top.
    static int indexLight(float angle);

    void Show();
    void Spin();

    Ref<Object> contentTurntable;
    Ref<Object> pointerTurntable;
    Ref<Button> buttnTurntable;
    std::vector<Ref<Object>> showLight;  ///< By sector.

private:
    Routine SpinAndPay();
    /// Turns the pointer clockwise for one physics step at `speed` degrees a second.
    Routine Turn(float speed);
    int Sector() const;
    void ShowLight();

    SimgameExploreControl& board;
};

}  // namespace myriad
