#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"

namespace myriad {

class Bar;
class Button;
class Image;
class Text;
struct SaveMissionItem;

/// Gives a claim button the look of an award that is taken, ready or still to be earned.
void ShowClaimState(Button& button, Text& label, bool isTaken, bool isComplete);

/// One row of the mission list. Its lock is not saved.
class PerfabMissionItem final : public Component {
public:
    enum Report { kClaim = 0, kLockChanged = 1 };

    /// Null hides the row.
    void Load(std::shared_ptr<SaveMissionItem> mission);
    void OnClick();
    /// Locks the row, or with 0 unlocks it.
    void OnClickLock(int cd);
    bool IsLock() const;

    std::shared_ptr<SaveMissionItem> saveMissionItem;
    std::function<void(PerfabMissionItem& row, int code)> callback;

    Ref<Image> icon;
    Ref<Text> textName, textDesc, textAward, textButton;
    Ref<Bar> progress;
    Ref<Button> button;
    Ref<Object> buttonLock, buttonUnlock;  ///< The first is shown while the row is locked.

private:
    void OnFrame() override { ShowProgress(); }
    void ShowProgress();
};

}  // namespace myriad
