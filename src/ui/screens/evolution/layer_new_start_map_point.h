#pragma once

#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Toggle;

/// Chooses the map kind on which the next run starts.
class LayerNewStartMapPoint final : public Component {
public:
    void OnEventToggle(int code, bool isOn);

    std::vector<Ref<Toggle>> toggles;  ///< One group, by `SaveEvolution::mapPoint`.

private:
    void OnEnable() override;
};

}  // namespace myriad
