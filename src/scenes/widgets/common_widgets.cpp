/*
 * Builds small widgets and window callbacks for screens to share. The role and skill builders
 * attach a view component to a root node, then BIND its fields to the children as they add them,
 * so the component can drive nodes it did not create. Opens and Closes wrap a screen, such as one
 * hidden at first by ScreenRoot, in callbacks that play a sound and show or hide it.
 */
#include "scenes/widgets/common_widgets.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "scenes/theme/theme.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/widgets/ask_description.h"
#include "ui/widgets/perfab_head_view.h"
#include "ui/widgets/perfab_role_skill_button.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {

Node HelpButton(std::string key) {
    return IconButton(Tone::kBlue, "icons/help").Name("help").With<AskDescription>(std::move(key));
}

Node Emblem(std::string_view icon, Color light) {
    // The glow is added first to lie behind the icon; at 220 in a height of 150 it spills 35 above
    // and below.
    return Stack(Glow(light.WithAlpha(0.55f), 220), Icon(icon, 128)).Height(150);
}

Node RoleHead(float side) {
    const Node root = Stack();
    auto& head = root.Attach<PerfabHeadView>();
    return root.Add(
        QualityTile(side, Picture().BIND(head.imageHead)).Padding(4).BIND(head.imageQuality),
        Overlay().TextSize(18).Pin(Align::kEnd, Align::kEnd).Margin({0, 0, 4, 2}).BIND(head.textLevel));
}

// Completes the view that RoleHead attached: captainMark, textName and button are bound here, and
// a plain RoleHead leaves them unbound.
Node RoleHeadButton(float side) {
    const Node root = RoleHead(side);
    auto& head = root.Get<PerfabHeadView>();
    // The captain's head cannot be tapped, and only this empty button greys for it.
    return root.Add(Selection().Hidden().BIND(head.captainMark),
                    Overlay().TextSize(18).Pin(Align::kStretch, Align::kStart).At(0, -8).BIND(head.textName),
                    Tappable(Stack()).BIND(head.button).OnTap(head, &PerfabHeadView::OnClick));
}

Node SkillButton() {
    const Node root = Tappable(Stack()).Size(68).Name("skill");
    auto& skill = root.Attach<PerfabRoleSkillButton>();
    return root.Add(Picture().BIND(skill.icon)).OnTap(skill, &PerfabRoleSkillButton::OnClick);
}

std::function<void()> Opens(Node screen) {
    return [screen = screen.Handle()] {
        AudioEffectManager::PlayOpenUI();
        screen->Show();
    };
}

std::function<void()> Closes(Node screen) {
    return [screen = screen.Handle()] {
        AudioEffectManager::PlayCloseUI();
        screen->Hide();
    };
}

void BackToHome() { MainCanvasControl::Instance()->ShowHome(); }

Node ScreenRoot() { return Stack().Pin().Hidden(); }

Node PageOverlay() { return ScreenRoot().Margin({0, kTopBarHeight, 0, kTabBarHeight}); }

}  // namespace myriad
