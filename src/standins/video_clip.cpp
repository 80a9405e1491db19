/*
 * Plays a five-second animated scene over the game, with a countdown, a progress bar and a button
 * to leave. Play builds the canvas and attaches the component, and from then on OnFrame refreshes
 * the countdown and watches the clock. The clip finishes through End, either from the button or
 * when the time is up, and End reports which it was. Countdown, animation and star streaks run on
 * real time, so they stay in step whatever the game speed is.
 */
#include "standins/video_clip.h"

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/scene_tree.h"
#include "engine/core/time.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/bar.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "foundation/text/format.h"
#include "scenes/startup/title_art.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

constexpr float kSeconds = 5;

Node Planet(std::string_view name, float side, float y) {
    return Icon(Format("title/planet_{0}", name), side)
        .Name(name)
        .Pin(Align::kCentre, Align::kCentre)
        .At(0, y);
}

Node StarStreaks() {
    return Group().At(420, 0).With<ParticleSystem>(ParticleSettings{.sprite = "title/streak",
                                                                    .rate = 26,
                                                                    .life = 1.4f,
                                                                    .shape = ParticleSettings::Shape::kBox,
                                                                    .area = {10, 1300},
                                                                    .speed = {700, 1300},
                                                                    .direction = 180,
                                                                    .size = {50, 150},
                                                                    .fadeOut = 0.2f,
                                                                    .prewarm = true,
                                                                    .usesRealTime = true});
}

/// The ship passes the four worlds, one after the other.
Node Voyage() {
    // The tracks find their nodes by name, so these names must match the ones given to the planets
    // and the ship below. A repeated first position holds a planet at its start until its turn:
    // "fire" waits at 560 until 0.3 s, then covers 1120 units in 2.8 s, which is 400 a second.
    Clip clip(kSeconds);
    clip.Move("forest", {{0, {200, 0}}, {2, {-560, 0}, Ease::kLinear}})
        .Move("fire", {{0, {560, 0}}, {0.3f, {560, 0}}, {3.1f, {-560, 0}, Ease::kLinear}})
        .Move("desert", {{0, {600, 0}}, {1.6f, {600, 0}}, {4.6f, {-600, 0}, Ease::kLinear}})
        .Move("ice", {{0, {600, 0}}, {2.8f, {600, 0}}, {kSeconds, {130, 0}, Ease::kOut}})
        .Move("ship", {{0, {-520, 60}},
                       {0.8f, {-60, 0}, Ease::kOut},
                       {1.9f, {30, -60}},
                       {3.2f, {-50, 50}},
                       {kSeconds, {0, -10}}})
        .Rotate("ship", {{0, 18}, {1.9f, 6}, {3.2f, 16}, {kSeconds, 0}});
    const Node voyage =
        Stack(StarStreaks(), Planet("forest", 280, 250), Planet("fire", 240, -200),
              Planet("desert", 400, -170), Planet("ice", 340, 240), CrewedShip().Scaled(0.8f).Name("ship"));
    // OnFrame ends the clip by the real clock, so the animation has to follow the same one or it
    // would be cut short or stand still at another game speed.
    voyage.Attach<Animator>(clip).usesRealTime = true;
    return voyage;
}

}  // namespace

void VideoClip::Play(Handlers handlers) {
    const Node canvas = FullCanvas().Name("video");
    VideoClip& clip = canvas.Attach<VideoClip>();
    // The order matters from here: Layout hands `handlers.onClick` to the touch area and binds the
    // text and the bar, and ShowTimeLeft needs both of these and the start time.
    clip.handlers = std::move(handlers);
    clip.startedAt = Time::RealNow();
    canvas.Add(clip.Layout());
    clip.ShowTimeLeft();
    SceneTree::Instance()->KeepAcrossLoads(canvas);
}

Node VideoClip::Layout() {
    const Node leave = DarkButton("放弃奖励并退出").Name("video.leave").OnTap(*this, &VideoClip::End, false);
    const Node countdown = Sign(Row({.gap = 10}, Icon("icons/video", 40), Value().BIND(textCountdown)));
    // A tap on the scene runs onClick and does not itself end the clip; only the leave button
    // calls End from here.
    return Stack(StarrySky(), Voyage().With<TouchArea>().OnTap(handlers.onClick),
                 Column({.gap = 20, .padding = 24}, Row({}, countdown, Spacer(), leave),
                        Picture("title/logo").Size(480, 150).Margin({0, 30}), Spacer(),
                        Title("穿越四大星域，远航永不停歇"),
                        ProgressBar(palette::kSky).BIND(barPlayed).Margin({0, 24})))
        .Clips();
}

void VideoClip::OnFrame() {
    ShowTimeLeft();
    if (Time::RealNow() - startedAt >= kSeconds) End(true);
}

void VideoClip::ShowTimeLeft() {
    const double played = Time::RealNow() - startedAt;
    // Rounds up and stops at 1: after 0.2 s the text says 5, after 4.5 s it says 1, and the last
    // frame, which may come after the fifth second, still says 1 and not 0.
    textCountdown->SetText(Format("{0}秒后获得奖励", std::max(1.0, std::ceil(kSeconds - played))));
    barPlayed->SetValue(static_cast<float>(played / kSeconds));
}

void VideoClip::End(bool watchedToTheEnd) {
    // The canvas is hidden before the handler runs, so the clip does not cover what onEnd may
    // show.
    Owner().Hide();
    Owner().Destroy();
    handlers.onEnd(watchedToTheEnd);
}

}  // namespace myriad
