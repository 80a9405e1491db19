/*
 * Declares the room that loads egg slots into its views whenever it is enabled and hands egg and
 * slot clicks on to the egg actions.
 */
#pragma once

#include <vector>

#include "engine/core/component.h"

namespace myriad {

class PerfabButtonEggControl;
class PerfabEggsControl;
class SimgameCultivationControl;
class Text;

/// The room in which eggs are put into slots and hatched.
class LayerIncubationRoom final : public Component {
public:
    void Reload();

    // View i shows slot i, so the size bounds where an egg may be placed.
    std::vector<Ref<PerfabEggsControl>> listEggs;
    std::vector<Ref<PerfabButtonEggControl>> listButtonEggControl;
    Ref<Text> textSpeedUps;
    Ref<SimgameCultivationControl> layerCultivationControl;

private:
    void OnEnable() override { Reload(); }
    void OnStart() override;
    void OnFrame() override;
    void OnEventEggs(PerfabEggsControl& view);
    void OnEventButtonEggControl(const PerfabButtonEggControl& button);
};

}  // namespace myriad
