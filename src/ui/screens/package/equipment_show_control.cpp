/*
 * Shows one piece of equipment as a card and passes on what the player does with it. LoadItem
 * keeps the item and redraws everything; after that OnFrame refreshes only the buttons, because
 * the essence and the lock can change while the card is open. Button clicks go to the callback
 * with their code, whereas the lock is written straight into the item's save data. isLeft has to
 * be set before LoadItem, since it decides whether comparison marks are appended to the lines.
 */
#include "ui/screens/package/equipment_show_control.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/audio_effect_manager.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/package_config.h"
#include "ui/screens/package/item_actions.h"
#include "ui/widgets/perfab_package_item.h"

namespace myriad {
namespace {

std::string GreenIf(bool isActive, const std::string& text) {
    return isActive ? "<color=#7FFF4C>" + text + "</color>" : text;
}

// With nothing worn there is no line to compare with, so each gained line gets the same fixed
// mark.
std::string ExtraLineMark(const RoleItem& item, const RoleItem* worn, int index) {
    return worn == nullptr ? "<sprite=2>" : item.CompareStringExtends(index, *worn);
}

// A missing captain and an empty slot both count as not wearing the set.
bool CaptainWearsSuit(const std::string& suit, int kind) {
    const RoleDataPtr captain = GameState().Captain();
    const RoleItemPtr piece = captain ? captain->EffectiveEquip(kind) : nullptr;
    return piece && piece->keyEquipGroup() == suit;
}

void ShowSuitBonus(Text& line, const std::string& label, const ConfigToolItemEntry& bonus, bool isActive) {
    // A bonus without a key hides its line. The text is set regardless, which does not show.
    line.SetShown(!bonus.key.empty());
    line.SetText(GreenIf(isActive, label + bonus.FormatDescribe()));
}

// The refusal is a format string with its own place for the price, so the player sees the price in
// both cases.
void ShowPrice(Button& button, Text& label, const BigInteger& price, bool isOffered,
               std::string_view refusal) {
    button.SetInteractable(isOffered);
    label.SetText(Format(isOffered ? "<sprite=1>{0}" : refusal, price));
    // The dark letters of a refusal would drown in the usual outline.
    TextStyle style = label.Style();
    // The style stays on the label between calls, so the usual outline has to be put back
    // explicitly once the price is offered again.
    style.outlineColor = isOffered ? TextStyle().outlineColor : Color();
    label.SetStyle(style);
}

}  // namespace

void EquipmentShowControl::LoadItem(RoleItemPtr item) {
    // Taken by value, so Reload can pass the member itself: the copy is moved back and the item
    // stays alive throughout.
    roleItem = std::move(item);
    Owner().SetShown(roleItem != nullptr);
    if (!roleItem) return;

    packageItem->SetRoleItem(roleItem);
    textName->SetText(roleItem->BaseName());
    textName->SetColor(roleItem->ColorQuality());
    textPosition->SetText(roleItem->StringToolsClass());
    ShowEntries();
    ShowSuit();
    ShowButtons();
}

void EquipmentShowControl::OnFrame() {
    // A card without an item is hidden but may still get frames; ShowButtons dereferences the
    // item.
    if (roleItem) ShowButtons();
}

void EquipmentShowControl::OnClick(int code) {
    if (callback) callback(*this, code);
}

void EquipmentShowControl::OnClickLock(bool isLock) {
    AudioEffectManager::PlayClick();
    // Nothing is redrawn here; ShowButtons swaps the two lock buttons on the next frame.
    if (roleItem) roleItem->saveGameTool->isLock = isLock;
}

bool EquipmentShowControl::IsFullUpgrade() const { return toggleFullUpgrade->IsOn(); }

void EquipmentShowControl::ShowEntries() {
    const SaveGameTool& tool = *roleItem->saveGameTool;
    // Can be null. ExtraLineMark deals with that itself, and CompareStringBase receives the
    // pointer as it is.
    const RoleItemPtr worn = CaptainsCounterpart(*roleItem);
    textAttribute->SetText(roleItem->FormatDescribeBase() +
                           (isLeft ? "" : roleItem->CompareStringBase(worn.get())));

    for (int i = 0; i < std::ssize(textNormal); ++i) {
        // A slot is gained, still locked or absent. With 2 attributes, a countEntrys of 4 and 5
        // slots, slots 0 and 1 show their lines, 2 and 3 the level that unlocks them, and 4 is
        // hidden.
        const bool isGained = i < std::ssize(tool.listSaveGameAttribute);
        textNormal[i]->SetShown(isGained || i < roleItem->countEntrys());
        if (isGained) {
            textNormal[i]->SetText(roleItem->FormatDescribeExtends(i) +
                                   (isLeft ? "" : ExtraLineMark(*roleItem, worn.get(), i)));
        } else {
            // Slots count from 0, levels from the first step: if kLevelsPerEntry were 5, slot 2
            // would name level 15.
            textNormal[i]->SetText(
                Format("<color=#787878>{0}级解锁</color>", RoleItem::kLevelsPerEntry * (i + 1)));
        }
    }
}

void EquipmentShowControl::ShowSuit() {
    const std::string& suit = roleItem->keyEquipGroup();
    gameObjectSuit->SetShown(!suit.empty());
    if (suit.empty()) return;

    // Counts what the captain wears, not whether this card's item is among it. With two pieces
    // worn, the title reads 2/3, the first bonus is green and the second stays plain.
    int pieces = 0;
    for (int kind = 0; kind < kEquipKinds; ++kind) {
        const bool isWorn = CaptainWearsSuit(suit, kind);
        textrSuitName[kind]->SetText(GreenIf(isWorn, ConfigToolItem::IndexStringToolsClass(kind)));
        if (isWorn) ++pieces;
    }
    textrSuitKey->SetText(suit + Format("（{0}/3）", pieces));

    // The set name can lack a group in the tables; both bonus lines then say that there is none.
    if (const ConfigEquipGroup* group = roleItem->GetEquipGroup()) {
        ShowSuitBonus(*textrSuitAttribute[0], "2件属性:", group->entryTwo, pieces >= 2);
        ShowSuitBonus(*textrSuitAttribute[1], "3件属性:", group->entryThree, pieces >= 3);
    } else {
        textrSuitAttribute[0]->SetText("2件属性:无");
        textrSuitAttribute[1]->SetText("3件属性:无");
    }
}

// Upgrade and reforge exclude each other: while the item can rise only the upgrade controls are
// shown, afterwards only the reforge button. An action that is too expensive stays visible but
// disabled.
void EquipmentShowControl::ShowButtons() {
    const bool canRise = roleItem->CanUpgrade();
    toggleFullUpgrade->SetShown(canRise);
    buttonUpgrade->SetShown(canRise);
    buttonClear->SetShown(!canRise);
    if (canRise) {
        const bool isAffordable = CanAffordUpgrade(*roleItem);
        upgradeWord->SetShown(isAffordable);
        ShowPrice(*buttonUpgrade, *textUpgrade, roleItem->UpgradeScore(), isAffordable,
                  "<color=#b22f31>升级<sprite=1>{0}</color>");
    } else {
        ShowPrice(*buttonClear, *textClear, ReforgePrice(*roleItem), CanReforge(*roleItem),
                  "<color=#b22f31><sprite=1>{0}</color>");
    }
    // Each button offers the change and not the state, so an unlocked item shows the first one,
    // which locks it.
    buttonLock[0]->SetShown(!roleItem->isLock());
    buttonLock[1]->SetShown(roleItem->isLock());
}

}  // namespace myriad
