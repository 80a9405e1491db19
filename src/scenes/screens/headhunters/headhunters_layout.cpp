/*
 * Builds the hiring dialog: a fixed set of candidate cards, a filter and a search bar.
 * HeadhuntersDialog attaches LayerHeadhunters, which the filter and the search bar report to. Each
 * card has its own PerfabCandidate, and the two threshold sliders have their own
 * LayerHeadhunterSetting, so those parts handle their input apart from the screen.
 */
#include "scenes/screens/headhunters/headhunters_layout.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/theme/theme.h"
#include "scenes/widgets/common_widgets.h"
#include "tables/config_description.h"
#include "ui/screens/headhunters/hiring.h"
#include "ui/screens/headhunters/layer_headhunter_setting.h"
#include "ui/screens/headhunters/layer_headhunters.h"
#include "ui/screens/headhunters/perfab_candidate.h"
#include "ui/widgets/perfab_role_skill_button.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {
namespace {

// Sets how many skill buttons are bound on each card. The card's component finds exactly this many
// in listSkills.
constexpr int kSkillsPerRole = 2;

// Makes an empty card; its component fills in the head, stars, name, data and skills through the
// bindings.
Node CandidateCard() {
    const Node root = Stack();
    auto& card = root.Attach<PerfabCandidate>();
    // The stars are added over the portrait and pinned to its lower right corner, moved 8 left and
    // 4 up.
    const Node head = QualityTile(140, Picture().BIND(card.imageHead))
                          .BIND(card.gameObjectQuality)
                          .Add(Overlay().Pin(Align::kEnd, Align::kEnd).At(-8, -4).BIND(card.textStars));
    const Node facts =
        Column({}, Heading().BIND(card.textName), Caption().TextColor(palette::kWhite).BIND(card.textData));
    const Node skills = Row({.gap = 8, .justify = Align::kCentre});
    for (int i = 0; i < kSkillsPerRole; ++i) skills.Add(SkillButton().BIND(card.listSkills));
    const Node hire = GreenButton("雇佣").OnTap(card, &PerfabCandidate::OnClick, PerfabCandidate::kHire);
    const Node hired = Row({.gap = 6, .justify = Align::kCentre}, Icon("icons/check", 36),
                           Heading("已雇佣").TextColor(palette::kGood));
    // The hire button and the 已雇佣 note both get height 68, so the card keeps its layout when one
    // takes the place of the other.
    const Node actions = Column({.gap = 6}, skills, hire.Height(68).BIND(card.gameObjectPlay),
                                hired.Height(68).BIND(card.gameObjectEnable));
    return root.Add(Card(Row({.gap = 18}, head, facts.Grow(), actions.Width(160))));
}

// Lays out one labelled slider. The slider and the value arrive already bound, and this adds the
// behaviour and the widths.
Node Threshold(std::string_view label, Node slider, Node value, std::function<void(float)> onChange) {
    // Limits the slider to whole steps, since stars and qualities are counted. The handler still
    // receives a float, such as 3.0 for three.
    slider.Get<Slider>().wholeNumbers = true;
    slider.Get<Slider>().onChange.Add(std::move(onChange));
    return Row({.gap = 8}, Caption(label), slider.Grow(), value.RightAligned().Width(72));
}

// Keeps the sliders on a root with a component of their own, so Filter can place them without
// knowing their fields.
Node Thresholds() {
    const Node root = Column({});
    auto& setting = root.Attach<LayerHeadhunterSetting>();
    return root.Add(
        Threshold("最低星级", SliderBar().BIND(setting.sliderStar), Value().BIND(setting.textStar),
                  Bound(setting, &LayerHeadhunterSetting::OnSliderStarChange)),
        Threshold("最低品质", SliderBar().BIND(setting.sliderQuality), Value().BIND(setting.textQuality),
                  Bound(setting, &LayerHeadhunterSetting::OnSliderQualityChange)));
}

Node Filter(LayerHeadhunters& screen) {
    const ConfigRoleData& roles = ConfigDescription::configHome().configRoleData;
    const Node kinds = Row({.justify = Align::kStretch});
    // A default save entry is made just to read the size of can_play, so the number of check boxes
    // follows the save data.
    for (int avatar = 0; avatar < std::ssize(SaveHeadhunter().can_play); ++avatar) {
        // Kinds in the config count from 1 while can_play counts from 0. The first box asks for
        // the nickname of kind 1 but reports avatar 0, so only the lookup adds one.
        kinds.Add(CheckBox(roles.RoleBaseForKind(avatar + 1).nickname)
                      .BIND(screen.toggleHunters)
                      .OnToggle(screen, &LayerHeadhunters::OnEventToggle, avatar));
    }
    return Card(Column({}, Row({.gap = 8}, Icon("icons/filter", 32), Value().Grow().BIND(screen.textOder)),
                       kinds, Thresholds()))
        .Padding({18, 12, 18, 4});
}

// Shows the essence at hand, the switch for automatic refresh and the paid search. The label of
// the search button is bound as textBuy, so the screen sets it.
Node SearchBar(LayerHeadhunters& screen) {
    return Row(
        {.gap = 14},
        Counter("icons/essence", Value().TextColor(palette::kEssence).BIND(screen.textScore)).Grow(),
        CheckBox("自动刷新").BIND(screen.toggleAuto).OnToggle(screen, &LayerHeadhunters::OnToggleEvent),
        ToneButton(Tone::kGold, ButtonLabel().BIND(screen.textBuy))
            .Size(230, 76)
            .BIND(screen.buttonBuy)
            .OnTap(screen, &LayerHeadhunters::OnClick, LayerHeadhunters::kSearch));
}

}  // namespace

Node HeadhuntersDialog() {
    const Node root = ScreenRoot();
    auto& screen = root.Attach<LayerHeadhunters>();
    const Node cards = Column({.gap = 8});
    // All cards are made up front, and listCandidate receives them from top to bottom. The screen
    // fills these cards and needs no factory, unlike one whose list can grow without limit.
    for (int i = 0; i < kMostCandidates; ++i) cards.Add(CandidateCard().BIND(screen.listCandidate));
    // Closing sends kClose to the screen and does not merely hide the root, so LayerHeadhunters
    // takes part in it.
    return root.Add(Dialog("雇佣队员",
                           {.onClose = Bound(screen, &LayerHeadhunters::OnClick, LayerHeadhunters::kClose),
                            .tool = HelpButton("雇佣说明"),
                            .width = 680},
                           Column({.gap = 12}, Body().TextSize(22).Centred().BIND(screen.titleText), cards,
                                  Filter(screen), SearchBar(screen))));
}

}  // namespace myriad
