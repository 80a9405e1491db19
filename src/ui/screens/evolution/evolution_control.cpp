/*
 * Runs a screen with two tree lists, the point totals and a confirmation box. OnStart fills both
 * lists once from the config tables and gives each item a pointer to its row; from then on the
 * items draw themselves. OnFrame renews the totals and looks after the box, while OnClick turns
 * button codes into page switches, the question and the evolution itself.
 */
#include "ui/screens/evolution/evolution_control.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/evolution/evolution_actions.h"
#include "ui/screens/evolution/perfab_evolution_home_item.h"

namespace myriad {

void EvolutionControl::TreePage::SetShown(bool isShown) const {
    constexpr Color whiteBlue = Color::Hex(0xaab9ff);
    constexpr Color blackBlue = Color::Hex(0x132346);
    page->SetShown(isShown);
    highlight->SetShown(isShown);
    // The button of the page in view is locked, so it serves as the selected tab.
    button->SetInteractable(!isShown);
    text->SetColor(isShown ? blackBlue : whiteBlue);
}

void EvolutionControl::OnStart() {
    const ConfigEvolutionTree& trees = ConfigDescription::configEvolution().configEvolution;
    // The item keeps the address of the row, so the loop must run by reference and the tables must
    // outlive the items.
    for (const auto& row : trees.treesRoles) AddNode(roleTree, row.key).configEvolutionRole = &row;
    for (const auto& row : trees.treesHome) AddNode(homeTree, row.key).configEvolutionHome = &row;
    switchPanel(homeTree);
}

PerfabEvolutionHomeItem& EvolutionControl::AddNode(const TreePage& tree, const std::string& key) const {
    PerfabEvolutionHomeItem& node = perfabEvolutionHomeItem.Create(*tree.content);
    node.Owner().name = key;
    return node;
}

// The pages are told apart by address, so the argument has to be `homeTree` or `roleTree` itself;
// a copy would hide both.
void EvolutionControl::switchPanel(const TreePage& shown) const {
    for (const TreePage* tree : {&homeTree, &roleTree}) tree->SetShown(tree == &shown);
}

void EvolutionControl::OnFrame() {
    const GlobalRole& state = GameState();
    buttonOK->SetInteractable(CanEvolve());
    // Without offline points the shorter format is used, and the second value goes unprinted.
    textGamePointNow->SetText(Format(state.evolutionOffline() == 0 ? "本轮累计:{0}" : "本轮累计:{0}+{1}",
                                     BigIntegerExtends::BToS(state.evolutionNow),
                                     BigIntegerExtends::BToS(state.evolutionOffline())));
    textGamePoint->SetText(Format("可用科技点:{0} 点", BigIntegerExtends::BToS(state.evolution())));

    // An automatic evolution can end the run that the player is being asked about.
    if (!CanEvolve()) contentEvolutionConfirm->Hide();
    // Renewed each frame while the box is open, because the points and the bag can change behind
    // it.
    if (contentEvolutionConfirm->IsShown()) ShowStakes();
}

void EvolutionControl::ShowStakes() const {
    const GlobalRole& state = GameState();
    textGain->SetText(
        Format("科技点 +{0}", BigIntegerExtends::BToS(state.evolutionNow + state.evolutionOffline())));
    const auto& items = state.gameRolePackage.trees;
    // The locked items are counted and subtracted: 10 items with 3 locked give 7 to lose.
    textLostItems->SetText(Format("背包中未锁定的装备({0}件)",
                                  std::ssize(items) - std::ranges::count_if(items, &RoleItem::isLock)));
}

void EvolutionControl::OnClick(int code) {
    AudioEffectManager::PlayClick();
    switch (code) {
        case kAsk: contentEvolutionConfirm->Show(); break;
        case kCancel: contentEvolutionConfirm->Hide(); break;
        case kEvolve:
            // Evolve refuses a run without points, and then the screens stay open.
            if (Evolve()) MainCanvasControl::ICloseAll();
            break;
        case kRoleTree: switchPanel(roleTree); break;
        case kHomeTree: switchPanel(homeTree); break;
        case kClose: MainCanvasControl::Instance()->ShowHome(); break;
    }
}

}  // namespace myriad
