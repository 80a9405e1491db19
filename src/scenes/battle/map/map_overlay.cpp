/*
 * Builds the canvas interface of a map and binds its parts to the `hud` and `award` fields of
 * `PerfabHomeMap`, through which the map's logic fills and shows them. The two banners are bound
 * to nothing: they carry names from `stage`, start hidden and are shown by the map's clips. A
 * small widget on the signs watches the monsters and dims the signs in front of a boss.
 */
#include "scenes/battle/map/map_overlay.h"

#include "battle/drops/award_slot.h"
#include "battle/map/perfab_home_map.h"
#include "battle/monsters/perfab_home_lode.h"
#include "engine/core/time.h"
#include "engine/gfx/camera.h"
#include "engine/ui/bar.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/battle/map/map_clips.h"
#include "scenes/battle/world_parts.h"
#include "scenes/gifts/gift_layouts.h"
#include "scenes/theme/theme.h"

namespace myriad {
namespace {

/// Money, essence, an item and an egg.
constexpr int kAwardSlots = 4;
/// Fits between the shortcuts at the screen's edges.
constexpr float kMiddleWidth = 500;
constexpr float kBossBarHeight = 32;

/// Turns see-through while a boss stands so far up the field that its head is behind it.
class FadesBeforeBoss final : public Widget {
public:
    // Keeps a reference, so the map has to outlive the widget.
    explicit FadesBeforeBoss(PerfabHomeMap& map) : map(map) {}

private:
    // Moves the alpha by 3 a second, in real time, towards one end of the range from 0.45 to 1. A
    // full change takes 0.55 / 3, about 0.18 s, and the clamp stops it at either end.
    void OnBeforeDraw() override {
        constexpr float kFaint = 0.45f;
        constexpr float kFadeASecond = 3;
        const float change = (HidesBoss() ? -kFadeASecond : kFadeASecond) * Time::RealDelta();
        Owner().tint.a = std::clamp(Owner().tint.a + change, kFaint, 1.0f);
    }

    // Compares in world units: the lower edge of the signs goes through the camera above the
    // field, and a boss's face is taken to be 2 above its position. A boss at y = -0.1 has its
    // face at 1.9, and counts as hidden once the edge lies below that. With no monsters the result
    // is false, so the signs become opaque again. The field must be bound and hang below a camera.
    bool HidesBoss() const {
        constexpr float kUpToTheFace = 2;
        const float lowerEdge = map.field->FindAbove<Camera>()->ScreenToWorld(GetBox().ScreenArea().Max()).y;
        return std::ranges::any_of(map.waves.listHomeHomeLode, [lowerEdge](const auto& monster) {
            return monster->isBoss() && monster->Position().y + kUpToTheFace > lowerEdge;
        });
    }

    PerfabHomeMap& map;
};

Node LevelSign(MapHud& hud) {
    return Sign(Column({.gap = -2}, Title().BIND(hud.textMapWave),
                       Caption().Centred().BIND(hud.textMapDescribe)))
        .Padding({20, 2, 20, 6})
        .MinWidth(380)
        .MaxWidth(696);
}

// The mark sticks out over the left end, and being 44 high on a bar of 32 it also stands out by 6
// above and below.
Node BossBar(MapHud& hud) {
    return ProgressBar(Color::Hex(0xff4757), kBossBarHeight)
        .Width(440)
        .BIND(hud.sliderHPBoss)
        .Add(Icon("maps/boss_mark", 44).Pin(Align::kStart, Align::kCentre).At(-26, 0));
}

// The heart and its number are bound as one object besides the text alone, so both can be hidden
// together and leave the monster count centred.
Node Counters(MapHud& hud) {
    const Node hearts = Row({}, Icon("ship/heart", 28), Overlay().TextSize(20).BIND(hud.textRelife));
    return Row({.gap = 16, .justify = Align::kCentre}, Overlay().TextSize(20).BIND(hud.textMonsterSlider),
               hearts.BIND(hud.gameObjectRelife));
}

// The band is pinned and stretched behind the content, so it follows the size that the content and
// its padding give the ribbon.
Node Ribbon(Color color, Node content) {
    const Node band = Picture("maps/ribbon").Tinted(color).Pin();
    band.Get<Image>().fit = Image::Fit::kStretch;
    return Stack({.padding = {0, 18}}, band, content).Width(640).Pin(Align::kCentre, Align::kCentre).Hidden();
}

}  // namespace

Node MapSigns(PerfabHomeMap& map) {
    MapHud& hud = map.hud;
    // The counters lie across the boss bar, and stay where they are without it.
    const Node status =
        Stack(BossBar(hud).Hidden().BIND(hud.gameObjectHPBoss), Counters(hud)).Height(kBossBarHeight);
    // The widget sits on the whole column, so the sign, the bar and the counters fade as one.
    return Column({.gap = 2, .padding = 6, .align = Align::kCentre}, LevelSign(hud), status)
        .With<FadesBeforeBoss>(map)
        .Pin(Align::kStretch, Align::kStart);
}

// Announces the next wave. It stands above the centre.
Node WaveBanner() {
    return Ribbon(Color::Hex(0x3a5be0), Title("下一波来袭"))
        .Padding({0, 6})
        .At(0, -215)
        .Name(stage::kWaveBanner);
}

// Says that the mission failed, and advises to level up the team or change its equipment before
// trying again.
Node DefeatBanner() {
    return Ribbon(Color::Hex(0xd92e45), Column({}, Title("任务失败").TextSize(44).Outlined(4),
                                               Overlay("提升队员等级或更换装备，再次出击")))
        .Name(stage::kDefeatBanner);
}

Node AwardPanel(PerfabHomeMap& map) {
    static const auto popIn =
        AnimatorController::Of(Clip(0.2f).Scale("", {{0, 0.6f}, {0.2f, 1, Ease::kOutBack}}));
    EndAward& award = map.award;
    const Node slots = Row({.gap = 10, .align = Align::kStart, .justify = Align::kCentre});
    // The slots are made once, hidden, and entered in the list from left to right. Their width is
    // 4 * 108 + 3 * 10 = 462, which leaves 38 of the panel's 500 for its edges.
    for (int i = 0; i < kAwardSlots; ++i)
        slots.Add(GiftShowRow().Width(108).Hidden().BIND(award.listGameEndAwards));

    const Node heading =
        Row({.gap = 10}, Icon("icons/trophy", 56), Title("通关奖励").TextColor(palette::kMoney), Spacer(),
            IconButton(Tone::kRed, "icons/close")
                .Name("closeAward")
                .OnTap(map, &PerfabHomeMap::OnClick, PerfabHomeMap::kCloseAward));
    const Node statistics = Well(Value().TextSize(20).Centred().BIND(award.textStatsPower));
    return Playing(Panel(Column({.gap = 10}, heading, slots, statistics)), popIn)
        .Width(kMiddleWidth)
        .Pin(Align::kCentre, Align::kCentre)
        .Hidden()
        .BIND(award.gameObjectEndAward);
}

}  // namespace myriad
