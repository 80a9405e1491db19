/*
 * Builds the markers that show pending events on the explore board, and the card that announces an
 * event. Each marker carries a prize kind and an event kind, and all markers are collected in one
 * list of `ExploreEvents`. The card is hidden at first; the clip of its "show" state finds its
 * parts by node name and sends event 0 on its last frame. A tap on the card's root goes to the
 * panel's `OnEventTriggerGame`.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "minigames/explore/board/explore_event_panel.h"
#include "minigames/explore/board/perfab_explore_event.h"
#include "scenes/minigames/explore/explore_parts.h"
#include "scenes/theme/ambience.h"

namespace myriad {
namespace {

// A prize that needs no particular event leaves `event` at its zero value. The label is bound even
// when `text` is empty, so that words can be set on it later.
Node Marker(std::string_view icon, std::string_view text, emExplorePrize prize, emExploreEvent event = {}) {
    const Node root = Stack().Height(76).Hidden();
    auto& marker = root.Attach<PerfabExploreEvent>();
    marker.explorePrize = prize;
    marker.exploreEvent = event;
    root.Attach<Animator>(Clip(0.3f).Scale("", {{0, 0.3f}, {0.3f, 1, Ease::kOutBack}}));
    const Node words =
        Label(text, {.size = 18, .bold = true, .align = TextAlign::kCentre, .lineHeight = 1.15f});
    return root.Add(
        Sign(Row({.gap = 2}, Icon(icon, 44), words.Grow().BIND(marker.textKey))).Padding({8, 0, 6, 0}));
}

// The names "card" and "hint" must match the nodes named in `EventCard`. The hint stays invisible
// until 0.3 s and is fully visible at 0.45 s, the same moment at which event 0 is sent.
AnimatorControllerPtr CardClips() {
    AnimatorController clips;
    clips.State("show", Clip(0.45f)
                            .Stretch("card", {{0, {0, 0.7f}}, {0.35f, {1, 1}, Ease::kOutBack}})
                            .Fade("hint", {{0, 0}, {0.3f, 0}, {0.45f, 1}})
                            .Event(0.45f, 0));
    return clips.Share();
}

}  // namespace

Node Markers(ExploreEvents& events) {
    using enum emExplorePrize;
    using enum emExploreEvent;
    const Node grid = Grid({.gap = 6, .columns = 3});
    // The first five differ by prize; the last five share `EP_Event_Open`, so only the event kind
    // tells them apart.
    for (const Node marker : {
             Marker("icons/chest", {}, EP_Trigger_Score),
             Marker("icons/money", {}, EP_Trigger_Money),
             Marker("explore/squares/cobweb", "奇点陷阱<br>双数得骰", EP_Game_Dice),
             Marker("explore/squares/planet", "骰子星球<br>点数换分", EP_Score_Dice),
             Marker("explore/wheel", "宇宙转盘", EP_Turntable),
             Marker("explore/nebula", "单数1格<br>双数2格", EP_Event_Open, EE_Single_Double),
             Marker("explore/trade_boom", {}, EP_Event_Open, EE_Money_Double),
             Marker("explore/meteor_shower", {}, EP_Event_Open, EE_Score_Double),
             Marker("explore/golden_route", {}, EP_Event_Open, EE_Money_Double_Circle),
             Marker("explore/aurora", {}, EP_Event_Open, EE_Score_Double_Circle),
         }) {
        grid.Add(marker.BIND(events.treesExploreEvent));
    }
    return grid;
}

Node EventCard() {
    const Node root = Solid(palette::kWell.WithAlpha(0.75f)).With<TouchArea>().Pin().Hidden();
    auto& panel = root.Attach<ExploreEventPanel>();
    panel.animator = root.Attach<Animator>(CardClips());

    const Node rays = Stack().Pin();
    // Both backgrounds are built as pairs in the same order: the sky light belongs to the event
    // card and the gold light to the jackpot card. Reordering one loop without the other would mix
    // up the pairs.
    for (const Color light : {palette::kSky.WithAlpha(0.5f), palette::kMoney}) {
        rays.Add(Rays(light, 1000).BIND(panel.gameObjectBG_A));
    }
    const Node card = Stack().Width(460).Name("card");
    for (const std::string_view frame : {"explore/event_card", "explore/jackpot_card"}) {
        card.Add(Sliced(frame, 64).BIND(panel.gameObjectBG_B));
    }
    card.Add(Column({.gap = 18, .padding = {44, 34, 44, 56}}, Title().TextSize(38).BIND(panel.textEventName),
                    Icon({}, 240).BIND(panel.imageEvent), Body().Centred().BIND(panel.textEventInfo)));
    return root
        .Add(rays, Column({.gap = 20, .justify = Align::kCentre}, card, Overlay("轻触继续").Name("hint")))
        .OnTap(panel, &ExploreEventPanel::OnEventTriggerGame);
}

}  // namespace myriad
