#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Animator;
class Image;
class Text;

/// The card that tells of an event or of the wheel square's prize.
class ExploreEventPanel final : public Component {
public:
    enum Look { kEvent, kJackpot };

    void OpenEventPanel(Look look, std::string_view name, std::string_view icon, std::string_view info);
    /// A touch closes the card once it has come in.
    void OnEventTriggerGame();

    std::vector<Ref<Object>> gameObjectBG_A, gameObjectBG_B;  ///< Two layers of background, by `Look`.
    Ref<Animator> animator;                                   ///< Its clip "show" sends one event.
    Ref<Image> imageEvent;
    Ref<Text> textEventName, textEventInfo;

private:
    void OnWake() override;

    bool timeLive = false;
};

}  // namespace myriad
