/*
 * Lists the texts and controls that the active objects show, in tree order. Names are given only
 * where `AimAt` would lead back to the same control; toasts are left for the caller to fill in.
 */
#include "app/driver/sight.h"

#include "app/driver/aim.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_area.h"

namespace myriad {
namespace {

/// A layout may name the group around a control in place of the control itself.
std::string NameOf(const Control& control) {
    const Object* named = &control.Owner();
    while (named != nullptr && named->name.empty()) named = named->Parent();
    // The nearest name counts only if a tap on it would find this very control. A group that holds
    // two controls lends its name to neither.
    if (named == nullptr || TargetWithin(*named) != &control) return {};
    return named == &control.Owner() || named->FindAll<Control>().size() == 1 ? named->name : std::string();
}

void NoteText(Text& text, Sight& sight) {
    std::string plain = text.Plain();
    if (plain.empty()) return;
    // The box is settled before the text is asked whether it fits.
    text.GetBox().Settle();
    if (text.Overflows()) sight.overflowing.push_back(plain);
    sight.texts.push_back(std::move(plain));
}

}  // namespace

Sight Sight::Of(const Object& root) {
    Sight sight;
    for (Object* object : ActiveObjects(root)) {
        if (Text* text = object->Get<Text>()) NoteText(*text, sight);
        if (const Control* control = object->Get<Control>()) {
            sight.controls.push_back({NameOf(*control), control->Label(), control->IsInteractable(),
                                      control->GetBox().ScreenArea()});
        } else if (object->Get<TouchArea>() != nullptr && !object->name.empty()) {
            // Reached only without a control on the object. An unnamed touch area is left out,
            // having neither name nor text to tap it by.
            sight.controls.push_back({.name = object->name, .rect = object->GetBox()->ScreenArea()});
        }
    }
    return sight;
}

}  // namespace myriad
