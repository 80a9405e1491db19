/*
 * Draws one equipment cell. SetRoleItem swaps the item and redraws its texts, while the lock and
 * highlight marks are renewed on each frame. The tick and the better mark change only when the
 * owner calls SetSelected or CompareItem.
 */
#include "ui/widgets/perfab_package_item.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/vt_utils.h"
#include "state/equipment/role_item.h"
#include "state/global_role.h"
#include "state/roles/role_data.h"
#include "tables/package_config.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {
namespace {

// An empty text hides its label, so callers pass "" for whatever does not apply.
void ShowIfAny(Text& label, const std::string& text) {
    label.SetShown(!text.empty());
    label.SetText(text);
}

}  // namespace

RoleItemPtr CaptainsCounterpart(const RoleItem& item) {
    const RoleDataPtr captain = GameState().Captain();
    // Null both without a captain and when the captain's slot for this class is empty.
    return captain ? captain->enumEquipIndex(item.indexRoleItem()) : nullptr;
}

void PerfabPackageItem::SetRoleItem(std::shared_ptr<RoleItem> item) {
    roleItem = std::move(item);
    const bool isFilled = roleItem != nullptr;
    button->SetShown(isFilled);
    gameObjectActived->SetShown(isFilled);
    imageBG->SetShown(!isFilled);
    imageQuality->SetQuality(isFilled ? roleItem->quality() : QualityFrame::kEmpty);
    // The item's texts and icon are left alone in an empty cell, where their parts are hidden.
    if (isFilled) ShowItem(*roleItem);
    ShowMarks();
}

// A name without the separator is kept whole, because find then returns npos and substr takes
// everything. An upgrade level of 3 reads "+3"; level 0 shows nothing.
void PerfabPackageItem::ShowItem(const RoleItem& item) {
    // A tier that follows the name has no room here; the Roman number stands for it.
    if (textName) textName->SetText(item.name.substr(0, item.name.find("·")));
    const auto level = item.saveGameTool->level;
    ShowIfAny(*textLevel, level > 0 ? "+" + std::to_string(level) : "");
    ShowIfAny(*textLevelQuality, item.Tier() > 0 ? VTUtils::ConvertToRoman(item.Level()) : "");
    const ConfigEquipGroup* group = item.GetEquipGroup();
    ShowIfAny(*textSuit, group != nullptr ? group->flag : "");
    // The icon shows only if the item has a config row and SetSprite reports success.
    imageIcon->SetShown(item.configToolItem != nullptr && imageIcon->SetSprite(item.configToolItem->icon));
}

void PerfabPackageItem::CompareItem() {
    // SetRoleItem does not renew this mark, so call this again after the cell gets another item.
    gameObjectGood->SetShown(roleItem && roleItem->CompareMarkBase(CaptainsCounterpart(*roleItem).get()) ==
                                             EntryMark::kBetter);
}

void PerfabPackageItem::SetSelected(bool selected) {
    gameObjectSelected->SetShown(selected && roleItem && !roleItem->isLock());
}

// The visible mark is itself the state, so a refused tick on a locked item reads as false.
bool PerfabPackageItem::IsSelected() const { return gameObjectSelected->IsShown(); }

void PerfabPackageItem::OnClick() {
    if (callback) callback(*this);
}

// Repeated each frame because the lock and the compared item can change without a new SetRoleItem.
void PerfabPackageItem::ShowMarks() {
    imageLock->SetShown(roleItem && roleItem->isLock());
    gameObjectLight->SetShown(roleItem && isCompared && isCompared(*roleItem));
}

}  // namespace myriad
