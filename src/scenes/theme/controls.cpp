/*
 * Builds the themed controls that the screens share: buttons, toggles, tabs, sliders, drop-down
 * lists, text fields and scroll areas. Each builder assembles plain nodes, attaches the engine
 * component that gives them behaviour, and hands that component the parts it must drive. The node
 * is returned, so callers can go on to size, bind or connect it.
 */
#include "scenes/theme/controls.h"

#include "engine/gfx/draw_state.h"
#include "engine/gfx/screen.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/nodes.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/theme/surfaces.h"
#include "scenes/theme/texts.h"

namespace myriad {
namespace {

// Ties control height to the smallest hit size, so fields, options and buttons built with it are
// tall enough to tap.
constexpr float kControlHeight = PointerTarget::kLeastHitSize;

/// On a disabled button, a price stays legible and shows which currency is short.
class KeepsItsColors final : public Component {
    // Reads the incoming grey before replacing it. Under a disabled button grey arrives as true:
    // the tint becomes white with its alpha kept, then grey is cleared and the label draws in its
    // own colours. If the whole screen is filtered grey, the label stays grey too.
    void OnDrawState(DrawState& state) override {
        if (state.grey) state.tint = palette::kWhite.WithAlpha(state.tint.a);
        state.grey = Screen::Instance()->filter == Screen::Filter::kGrey;
    }
};

Node Field() { return Sliced("ui/field", 20).Height(kControlHeight).Padding({18, 4}); }

Node OptionList() {
    // The list grows to at most seven and a half options; the half row shows that there is more to
    // scroll.
    const Node list = Scroll(Column({})).MaxHeight(7.5f * kControlHeight).Padding(6);
    auto& ground = list.Attach<Image>();
    ground.SetSprite("ui/field");
    ground.style.border = 20;
    return list;
}

Node Option() {
    return ToggleOf(Patch(Color::Hex(0x3a7bf0), Value()), Stack({.padding = {12, 2}}, Value()))
        .Height(kControlHeight);
}

}  // namespace

Node ToneButton(Tone tone, Node face) {
    // Indexed by the value of Tone, so the order must follow the enum: blue, gold, green, red,
    // dark. A new tone needs its sprite at the same position.
    constexpr std::string_view kSprites[] = {"ui/button_blue", "ui/button_gold", "ui/button_green",
                                             "ui/button_red", "ui/button_dark"};
    return Tappable(Sliced(kSprites[static_cast<int>(tone)], {22, 24, 22, 28}))
        .MinWidth(kControlHeight)
        .MinHeight(kControlHeight)
        .Padding({16, 4, 16, 10})
        .Add(face);
}

Node ButtonLabel(std::string_view text) {
    return Label(text,
                 {.size = 24, .bold = true, .align = TextAlign::kCentre, .outline = 3, .lineHeight = 1.2f})
        .With<KeepsItsColors>();
}

Node BlueButton(std::string_view text) { return ToneButton(Tone::kBlue, ButtonLabel(text)); }
Node GoldButton(std::string_view text) { return ToneButton(Tone::kGold, ButtonLabel(text)); }
Node GreenButton(std::string_view text) { return ToneButton(Tone::kGreen, ButtonLabel(text)); }
Node RedButton(std::string_view text) { return ToneButton(Tone::kRed, ButtonLabel(text)); }
Node DarkButton(std::string_view text) { return ToneButton(Tone::kDark, ButtonLabel(text)); }

Node IconButton(Tone tone, std::string_view icon, std::string_view text) {
    return ToneButton(tone, Row({.gap = 8, .justify = Align::kCentre}, Icon(icon, 38), ButtonLabel(text)));
}

Node IconButton(Tone tone, std::string_view icon) {
    // Replaces the padding and minimum width from ToneButton with a fixed square.
    return ToneButton(tone, Icon(icon, 40)).Padding({0, 0, 0, 6}).Size(kControlHeight);
}

Node VideoButton(std::string_view text) { return IconButton(Tone::kGreen, "icons/video", text); }

Node Shortcut(std::string_view icon, std::string_view text) {
    return Tappable(Sliced("ui/tile", 24))
        .Size(84)
        .Add(Icon(icon, 56).At(0, -6),
             Overlay(text).TextSize(20).Size(104, 28).Pin(Align::kCentre, Align::kEnd).At(0, 8));
}

Node Tappable(Node node) { return node.With<Button>(); }

Node ToggleOf(Node on, Node off) {
    // The on look is added last and so lies above the off look; SetLooks takes them the other way
    // round.
    const Node node = Stack(off, on);
    node.Attach<Toggle>().SetLooks(on.Handle(), off.Handle());
    return node;
}

Node CheckBox(Node label) {
    const Node tick = Icon("ui/check_on", 40);
    const Node node = Row({.gap = 10}, Icon("ui/check_off", 40).Add(tick), label).MinHeight(kControlHeight);
    // The tick is a child of the empty box, which stays visible in both states. That is why there
    // is no off look to pass.
    node.Attach<Toggle>().SetLooks(tick.Handle(), nullptr);
    return node;
}

Node CheckBox(std::string_view text) { return CheckBox(Value(text)); }

Node SwitchLook(bool on) { return Picture(on ? "ui/switch_on" : "ui/switch_off").Size(88, 48); }

Node Tab(std::string_view text) {
    const Node off = ButtonLabel(text).TextColor(palette::kLabel).Padding({8, 0});
    return ToggleOf(Sliced("ui/tab_on", 24).Padding({8, 0}).Add(ButtonLabel(text)), off).Height(56).Grow();
}

Node TabStrip(std::initializer_list<Node> tabs) {
    return Well(Row({.gap = 4}).Adopt(tabs)).Padding(5).Exclusive();
}

Node SliderBar() {
    const Node knob = Icon("ui/knob", 44);
    // The side padding of 22 is half the knob's 44, so the knob stays inside the node at both
    // ends.
    const Node node =
        Stack({.padding = {22, 0}}, ProgressBar(palette::kSky, 20), knob).Height(kControlHeight);
    auto& slider = node.Attach<Slider>();
    slider.fill = node.Get<Bar>();
    slider.knob = knob.Handle();
    return node;
}

Node Select(std::vector<std::string> options) {
    const Node node = Field().Add(Row({.gap = 8}, Value().Grow(), Icon("icons/arrow_down", 28)));
    auto& dropdown = node.Attach<Dropdown>();
    dropdown.caption = node.Get<Text>();
    // Both templates are passed as functions, so no list or option nodes exist until one is
    // called.
    dropdown.listTemplate = OptionList;
    dropdown.optionTemplate = Option;
    dropdown.SetOptions(std::move(options));
    return node;
}

Node TextField(std::string_view placeholder) {
    const Node hint = Caption(placeholder).TextSize(24).Tinted(palette::kWhite.WithAlpha(0.6f));
    // The label for the typed text must come before the hint: both hold a Text, and Get<Text>
    // below has to find the label.
    const Node node = Field().Add(Label({}, {.size = 24}), hint);
    auto& field = node.Attach<InputField>();
    field.display = node.Get<Text>();
    field.placeholder = hint.Handle();
    return node;
}

// The returned node is the viewport, so height limits such as Grow or MaxHeight belong on it, not
// on the content. The thumb is added after the content to stay visible above it.
Node Scroll(Node content) {
    const Node thumb = Sliced("ui/thumb", 3).Size(6, 40).Pin(Align::kEnd, Align::kStart).Margin({0, 8});
    const Node node = Stack(content, thumb);
    auto& view = node.Attach<ScrollView>();
    view.content = content.Handle();
    view.thumb = thumb.Handle();
    return node;
}

}  // namespace myriad
