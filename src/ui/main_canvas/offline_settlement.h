#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "foundation/time/date_time.h"
#include "ui/main_canvas/offline_earnings.h"

namespace myriad {

class OfflineReplay;
class PerfabMessageBox;

/// Offers what was earned while the game was closed, and pays it once. The offer lives in the save until the
/// player answers it, so that a kill, a crash or a video that cannot play only puts it off.
class OfflineSettlement final : public Component {
public:
    /// For the first network-time answer of a run, whatever it says, and for every later one that the clock
    /// takes; `isConfirmed` when servers agreed on it. The absence is settled by the first that shows it: one
    /// that puts the clock before the game was last played shows none, and leaves the absence to a later
    /// answer.
    void EnterGame(bool isFirstAnswer, bool isConfirmed);
    /// Pays an offer whose box is up as the basic answer, and says whether there was one. The clock has
    /// stamped the time away as played once the offer was made.
    bool SettleUnanswered();
    /// A frame has lasted long: the machine slept, or the program was stopped. The time since the stamp is an
    /// absence, to be offered like the one before the start.
    void NoteTimeAway() { isTimeAway = true; }
    /// Offers an absence that was noted, and says whether it has taken care of the stamp: it has, and holds
    /// it, while a video for the open offer plays. False, with nothing done, while the clock stands before
    /// the stamp.
    bool SettleTimeAway();
    /// An open offer belongs to the run that earned it: a new run first pays its basic award, the money into
    /// the old run and its points before they are banked; its equipment, fragments and eggs come in the new
    /// run, which would otherwise clear the equipment that is not locked.
    void PayBeforeNewRun();
    void PayAfterNewRun();

    /// Whether an answer of this run has shown the time away before it.
    bool IsSettled() const { return isSettled; }

    Ref<OfflineReplay> replay;

private:
    /// The buffs come in after the first answer, so the box follows the money multiplier until it is
    /// answered.
    void OnFrame() override;
    /// The seconds away by the clock now, and moves the stamps where they must stand in the save that holds
    /// the offer. Nothing while the absence cannot be known yet.
    std::optional<std::int64_t> TakeAbsence(DateTime now, bool isConfirmed);
    /// For a save that keeps the computer's clock beside the stamp: servers that agree pay as they say, and
    /// the computer's clock bounds a lone one.
    std::int64_t TakeBoundedAbsence(DateTime now, bool isConfirmed);
    /// For an older save: from the stamp, or, when this start and the last both had a clock behind the stamp,
    /// from where the last run's clock stood.
    std::optional<std::int64_t> TakeUnboundedAbsence(DateTime now, bool isConfirmed);
    /// Offers what `secondsAway` earned, with the replay of its levels.
    void Earn(std::int64_t secondsAway);
    void Offer();
    std::string BoxText() const;
    void OnEventOffline(int code);
    void OnVideoEnded(int code);
    void OfflineAward(bool isLookAD);

    /// How far the stamp was ahead of a clock that ran behind it, when this run began; 0 when none did.
    Ticks leadAtStart = 0;
    bool isSettled = false;   ///< An answer of this run has shown the absence.
    bool isWatching = false;  ///< A video for the offer is on.
    bool isTimeAway = false;  ///< A long frame waits to be offered.
    Ref<PerfabMessageBox> box;
    SaveOfflineOffer carried;  ///< Paid into the old run, its drops still owed to the new one.
};

}  // namespace myriad
