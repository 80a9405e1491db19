/*
 * Draws one node of a tree and passes its clicks on to the purchase and disable functions. The
 * widgets are filled only when `isLoad` asks for it, while the upgrade button is checked every
 * frame against the price that Load kept. WithRow runs a generic lambda on whichever row pointer
 * is set, so the same code serves both trees.
 */
#include "ui/screens/evolution/perfab_evolution_home_item.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/screens/evolution/evolution_actions.h"
#include "ui/screens/evolution/node_effect_text.h"

namespace myriad {

void PerfabEvolutionHomeItem::WithRow(auto use) const {
    if (configEvolutionHome != nullptr) use(*configEvolutionHome);
    if (configEvolutionRole != nullptr) use(*configEvolutionRole);
}

void PerfabEvolutionHomeItem::OnFrame() {
    // Loading waits for a frame because the creator sets the row pointer only after the item
    // exists. The flag is cleared first, so each request loads once.
    if (std::exchange(isLoad, false)) Load();
    // The points can change without a reload, so the comparison cannot be left to Load. A price of
    // 0, at the top level, keeps the button locked.
    btnUpgrade->SetInteractable(price > 0 && GameState().evolution() >= price);
}

void PerfabEvolutionHomeItem::Load() {
    WithRow([this](const auto& row) {
        const NodeProgress progress = ProgressOf(row);
        price = progress.price;
        // The icon is hidden when SetSprite returns false.
        icon->SetShown(icon->SetSprite(row.icon));
        textName->SetText(Format(row.LevelMax() == 0 ? "{0} 等级:({1})" : "{0} 等级:({1}/{2})", row.key,
                                 progress.level, row.LevelMax()));
        textData->SetText(row.Info);
        textDataUprade->SetText(NodeEffectText(row, progress.level));
        toggleDisable->SetShown(row.CanDisable);
        toggleDisable->SetInteractable(progress.level > 0);
        // Set silently, so that filling in the saved state is not taken for a switch by the
        // player.
        toggleDisable->SetOnSilently(progress.isDisabled);
    });
    textUpgradeScore->SetText(price == 0 ? "最高等级"
                                         : Format("升级<br>{0}点", BigIntegerExtends::BToS(price)));
    const bool setsStartLevel =
        configEvolutionHome != nullptr && configEvolutionHome->kind == emEvolutionHomeClass::ERC_Fly_MapStart;
    btnMapPoint->SetShown(setsStartLevel && GameState().bonus.nEvolutionFlyStartMap > 0);
}

void PerfabEvolutionHomeItem::OnClick() {
    AudioEffectManager::PlayClick();
    WithRow([](const auto& row) { BuyNode(row); });
    // Level, price and effect text may all have changed, so the next frame reads them again.
    isLoad = true;
}

void PerfabEvolutionHomeItem::OnToggleDisable(bool isDisabled) {
    WithRow([isDisabled](const auto& row) { DisableNode(row, isDisabled); });
    isLoad = true;
}

void PerfabEvolutionHomeItem::OnClickMaoPoint() { MainCanvasControl::Instance()->OpenNewMapPoint(); }

}  // namespace myriad
