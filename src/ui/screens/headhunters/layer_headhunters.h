#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace myriad {

class Button;
class PerfabCandidate;
class Text;
class Toggle;

/// The hiring dialog: today's candidates, and the paid search for others, by hand or until one is wanted.
class LayerHeadhunters final : public Component {
public:
    enum Code { kClose = -1, kSearch = 0 };

    /// `onHire` is called with 0 after every hire.
    void Open(std::function<void(int)> onHire);
    void OnClick(int code);
    /// The player has ticked or unticked a role kind.
    void OnEventToggle(int avatar, bool isWanted);
    /// The automatic toggle has changed.
    void OnToggleEvent(bool isOn);

    std::vector<Ref<PerfabCandidate>> listCandidate;
    std::vector<Ref<Toggle>> toggleHunters;  ///< By avatar.
    Ref<Text> titleText, textOder, textBuy, textScore;
    Ref<Button> buttonBuy;
    Ref<Toggle> toggleAuto;

private:
    void OnWake() override;
    void OnFrame() override;

    void ShowCandidates();
    void OnCandidate(PerfabCandidate& card, int code);
    void OnSearch();
    void RandNewCandidate();
    /// One step of the automatic refresh; with `reset` it passes over a wanted candidate.
    void AutoAI(bool reset);
    void StopAuto(std::string toast);

    bool isAutoFlush = false;  ///< The automatic refresh is running.
    std::function<void(int)> callback;
};

}  // namespace myriad
