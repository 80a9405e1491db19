/*
 * Lays out the theme's widgets on one page, with a hidden dialog above it. The `Gallery` component
 * on the root is the target of the handlers: most of them end in `Report`, which writes a line
 * into the status text, and the rest show or hide the dialog. The builder functions take a
 * reference to it, so it has to be attached before they run. Its fields are bound while the page
 * is being built, and the handlers use them only once a control is worked.
 */
#include "scenes/gallery/gallery_scene.h"

#include <fmt/core.h>

#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"
#include "scenes/theme/theme.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {
namespace {

// The three references are empty until `GalleryScene` has bound them, so no method may run before
// that.
class Gallery final : public Component {
public:
    void Report(const std::string& what) { status->SetText(what); }
    void ReportToggle(std::string_view name, bool on) {
        Report(fmt::format("{}:{}", name, on ? "开" : "关"));
    }
    void ReportNumber(std::string_view name, float value) { Report(fmt::format("{}:{}", name, value)); }
    // A tap beside any link is reported too, with the word for "none" in place of the address.
    void ReportLink(Vec2 point) { Report("链接:" + richText->LinkAt(point).value_or("无")); }
    void ShowDialog(bool shown) { dialog->SetShown(shown); }

    Ref<Text> status;
    Ref<Text> richText;
    Ref<Object> dialog;
};

Node Buttons(Gallery& gallery) {
    // The label is read here, while the button is built; a later change of the text would not
    // reach the report.
    const auto reporting = [&](Node button) {
        return button.OnTap(gallery, &Gallery::Report, "点击:" + button.Get<Text>().Plain());
    };
    // Has a handler like the others, so a report from this button would show that it still reacts.
    const Node disabled = reporting(GoldButton("不可用"));
    disabled.Get<Button>().SetInteractable(false);
    return Grid({.gap = 10, .columns = 4}, reporting(BlueButton("普通")),
                reporting(GoldButton("<sprite=0>1.20万")), reporting(GreenButton("确认")).Add(RedPoint()),
                reporting(RedButton("删除")), reporting(VideoButton("视频")), reporting(DarkButton("次要")),
                disabled, BlueButton("对话框").OnTap(gallery, &Gallery::ShowDialog, true));
}

Node Choices(Gallery& gallery) {
    // `name` is only a view of the text. The callers pass literals, which outlive the handlers.
    const auto reporting = [&](Node toggle, std::string_view name) {
        return toggle.OnToggle(gallery, &Gallery::ReportToggle, name);
    };
    const Node slider = SliderBar().Name("slider").Grow();
    slider.Get<Slider>().wholeNumbers = true;
    slider.Get<Slider>().SetRange(0, 10);
    // Added after the range is set, so that setting up the slider cannot cause a report while the
    // status line may not be bound yet. The fixed name comes first, and the event supplies the
    // number after it.
    slider.Get<Slider>().onChange.Add(Bound(gallery, &Gallery::ReportNumber, "滑块"));
    const Node select = Select({"全部", "剑士", "花朵", "机器人", "猎人"}).Name("dropdown").Width(220);
    // The choice is reported as a number, not as the text of the option.
    select.Get<Dropdown>().onChange.Add(Bound(gallery, &Gallery::ReportNumber, "选项"));
    const Node field = TextField("请输入名字").Name("field").Grow();
    field.Get<InputField>().maxLength = 8;
    // Bound without a fixed argument, so the typed text itself becomes the report.
    field.Get<InputField>().onChange.Add(Bound(gallery, &Gallery::Report));

    return Column(
        {.gap = 8},
        TabStrip({reporting(Tab("装备").On(), "装备"), reporting(Tab("材料"), "材料"),
                  reporting(Tab("宠物"), "宠物").Add(RedPoint())}),
        Row({.gap = 16}, reporting(CheckBox("自动"), "自动"),
            reporting(ToggleOf(SwitchLook(true), SwitchLook(false)).Name("switch"), "开关"), slider),
        Row({.gap = 12}, select, field));
}

Node Qualities() {
    const Node row = Row({.justify = Align::kStretch});
    // One tile for each quality from 0 to 9, all with the same picture, so that only the frames
    // differ.
    for (int quality = 0; quality < 10; ++quality) {
        const Node tile = QualityTile(62, Picture("icons/attack"));
        tile.Get<QualityFrame>().SetQuality(quality);
        row.Add(tile);
    }
    return row;
}

Node Texts(Gallery& gallery) {
    // The sample packs the hard cases of the markup together: a link, a colour nested in another,
    // which has to return to the outer one, a run of sprites, a forced break, and angle brackets
    // that are not a tag and should stay visible.
    const Node rich =
        Body(
            "<link=\"https://example.org\"><color=#6fc3ff>链接</color></"
            "link>、<color=red>红色<color=#ffe680>嵌套"
            "</color>文字</color>和图标<sprite=0><sprite=1><sprite=2><sprite=3><sprite=4><sprite=5><sprite=6>"
            "<sprite=7>。很长的句子会在合适的地方换行，标点不会落在行首。<br><不是标签>照常显示。")
            .BIND(gallery.richText);
    rich.Attach<TouchArea>().onTap.Add(Bound(gallery, &Gallery::ReportLink));
    const Node bar = ProgressBar().Grow().Add(Overlay("6/10").TextSize(18));
    // The bar takes a fraction, and the caption is plain text: the two have to be kept in step by
    // hand.
    bar.Get<Bar>().SetValue(0.6f);
    return Card(Column(
        {.gap = 8}, rich,
        Row({.gap = 12}, Counter("icons/money", Heading("128.46亿").TextColor(palette::kMoney)).Width(220),
            bar, Value("太长的文字会缩小").Width(150))));
}

Node List(Gallery& gallery) {
    const Node rows = Column({.gap = 8});
    // Twenty rows are meant to be more than the well can show, so that there is something to
    // scroll. Heading and report share one name, which tells the rows apart.
    for (int index = 1; index <= 20; ++index) {
        const std::string name = fmt::format("第{}行", index);
        rows.Add(Tappable(Card(Row({.gap = 12}, Icon("icons/chest"), Heading(name).Grow())))
                     .OnTap(gallery, &Gallery::Report, "点击:" + name));
    }
    return Well(Scroll(rows).Name("list")).Padding(8).Grow();
}

}  // namespace

Node GalleryScene() {
    const Node root = FullCanvas();
    auto& gallery = root.Attach<Gallery>();
    const Node page =
        Panel(Column({.gap = 12}, Title("控件一览"), Overlay("就绪").BIND(gallery.status), Buttons(gallery),
                     Choices(gallery), Qualities(), Texts(gallery), List(gallery)));
    const Node dialog = Dialog("对话框", {.onClose = Bound(gallery, &Gallery::ShowDialog, false)},
                               Column({.gap = 16}, Fact("攻击", Value("2.18万")), Divider(),
                                      EmptyNote("icons/gift", "这里还什么都没有"),
                                      Shortcut("icons/sign_in", "签到").Add(RedPoint())));
    // The dialog is added after the page so that it lies on top, and stays hidden until its button
    // is tapped.
    return root.Add(page, dialog.Hidden().BIND(gallery.dialog));
}

}  // namespace myriad
