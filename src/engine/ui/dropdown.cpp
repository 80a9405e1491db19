/*
 * Holds a list of options and a chosen index, and builds a popup under the canvas for each tap.
 * The popup has a touch area that closes it and one toggle per option, whose change leads through
 * Choose to SetValue.
 */
#include "engine/ui/dropdown.h"

#include "engine/gfx/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/touch_area.h"

namespace myriad {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options = std::move(texts);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping, so an index past the end stays silent if the last option was
    // already chosen.
    if (value != before) onChange(value);
}

void Dropdown::SetValueSilently(int index) {
    // The lower bound is applied last, so an empty list, whose last index is -1, gives 0.
    value = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
    if (caption) caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::OnTapped() {
    popup = Owner().FindAbove<Canvas>()->Owner().CreateChild("options");
    popup->Add<TouchArea>().onTap.Add([close = Bound(*this, &Dropdown::Close)](Vec2) { close(); });
    ScrollView& list = listTemplate.Create(*popup);
    PlaceList(list.GetBox());
    for (int index = 0; index < std::ssize(options); ++index) {
        Toggle& option = optionTemplate.Create(*list.content);
        for (Text* text : option.Owner().FindAll<Text>()) text->SetText(options[index]);
        // Set before Choose is attached, so marking the current option cannot choose it.
        option.SetOn(index == value);
        option.onChange.Add(Bound(*this, &Dropdown::Choose, index));
    }
    // Indexing by `value` relies on the content holding nothing ahead of the options.
    if (!options.empty()) list.ScrollIntoView(*list.content->Children()[value]->GetBox());
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Close();
}

void Dropdown::PlaceList(Box& list) const {
    const Rect own = GetBox().ScreenArea();
    const Vec2 screen = Screen::Instance()->Size();
    // On a screen 1000 high, a centre above 600 opens the list downwards from the lower edge.
    const bool opensDown = own.Centre().y < screen.y * 0.6f;
    Placement& placement = list.EditPlacement();
    placement.alignY = opensDown ? Align::kStart : Align::kEnd;
    placement.margin = {own.x, opensDown ? own.Max().y : 0, screen.x - own.Max().x,
                        opensDown ? 0 : screen.y - own.y};
}

void Dropdown::Choose(int index, bool) {
    Close();
    SetValue(index);
}

void Dropdown::Close() {
    if (popup) popup->Destroy();
}

}  // namespace myriad
