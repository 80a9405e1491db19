/*
 * Imitates a video network with a small state machine. Start leads from stopped to empty, AutoLoad
 * from empty to loading, and FinishLoading to ready or back to empty. Show plays the clip, and
 * FinishShowing raises the closing events and loads the next video. State changes happen on the
 * main thread, while Raise passes events to the listener on the event thread.
 */
#include "standins/local_video_network.h"

#include "engine/core/log.h"
#include "engine/core/mailbox.h"
#include "foundation/json/record_json.h"
#include "services/video/ad_status.h"
#include "standins/video_clip.h"

namespace myriad {
namespace {

using Kind = VideoEvent::Kind;

constexpr int kNoFill = 1;
constexpr int kCannotPlay = 2;

}  // namespace

void LocalVideoNetwork::Start(const std::string&, const std::string&) {
    if (state == State::kStopped) state = State::kEmpty;
}

void LocalVideoNetwork::AutoLoad(const std::string& placement) {
    if (state != State::kEmpty) return;
    placementId = placement;
    Reload();
}

std::string LocalVideoNetwork::Status(const std::string&) {
    if (state == State::kStopped) return {};
    // A showing video reports as loading, since the next load follows it.
    return ToJson(ADStatus{.isLoading = state == State::kLoading || state == State::kShowing,
                           .isReady = state == State::kReady});
}

void LocalVideoNetwork::Show(const std::string&) {
    // Leaves the state alone, so a load under way or a video on screen goes on undisturbed.
    if (state != State::kReady) return Raise(Kind::kPlayFail, kCannotPlay, "no video is ready");
    if (faults.fails_to_play) {
        Raise(Kind::kPlayFail, kCannotPlay, "the video is damaged");
        return Reload();
    }
    state = State::kShowing;
    Raise(Kind::kVideoStart);
    VideoClip::Play({.onClick = Bound(*this, &LocalVideoNetwork::Raise, Kind::kClick, 0, ""),
                     .onEnd = Bound(*this, &LocalVideoNetwork::FinishShowing)});
}

void LocalVideoNetwork::Reload() {
    state = State::kLoading;
    // Posted, not called, so the state stays loading until the mailbox delivers the message.
    Mailbox::Instance()->MakeSender().Post(Bound(*this, &LocalVideoNetwork::FinishLoading));
}

void LocalVideoNetwork::FinishLoading() {
    // Going back to empty lets a later AutoLoad try again.
    state = faults.fails_to_load ? State::kEmpty : State::kReady;
    if (faults.fails_to_load) return Raise(Kind::kLoadFail, kNoFill, "no video is available");
    Raise(Kind::kLoad);
}

void LocalVideoNetwork::FinishShowing(bool watchedToTheEnd) {
    if (watchedToTheEnd) {
        Raise(Kind::kVideoEnd);
        Raise(Kind::kReward);
        if (faults.rewards_twice) Raise(Kind::kAgainReward);
    }
    Raise(Kind::kClose);
    Reload();
}

void LocalVideoNetwork::Raise(Kind kind, int errorCode, std::string message) {
    if (logsEvents) LogInfo("The video stand-in raises event {}", static_cast<int>(kind));
    if (!listener) return;
    // Copies the listener and the event, since the job runs on another thread and must not touch
    // the members.
    events.Run([tell = listener, event = VideoEvent{kind, placementId, errorCode, std::move(message)}] {
        tell(event);
    });
}

}  // namespace myriad
