/*
 * Lists the saved storehouse, one row for each stored gift or unknown code, and lets the player
 * claim the gifts. Opening the layer first unpacks codes that the table now knows, then rebuilds
 * the rows from the save. A claimed row has already left the save when it calls OnEvent, which
 * only drops it from the list and refreshes the note and button.
 */
#include "ui/gifts/layer_storehouse_gifts.h"

#include "engine/ui/button.h"
#include "foundation/audio/audio_effect_manager.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "tables/package_config.h"

namespace myriad {

void LayerStorehouseGifts::OnEnable() {
    AudioEffectManager::PlayOpenUI();
    contentWarehouse->DestroyChildren();
    listfabWarehouseGift.clear();

    SaveGiftPack& storehouse = GameState().dataSave.saveGiftPack;
    UnpackKnownCodes(storehouse);
    for (const std::string& code : storehouse.listKeys) AddRow().txtGiftKey = code;
    for (const SaveGiftOne& gift : storehouse.listGifts) AddRow().saveGiftOne = gift;
    Refresh();
}

void LayerStorehouseGifts::OnDisable() { AudioEffectManager::PlayCloseUI(); }

void LayerStorehouseGifts::OpenGiftQuick() {
    // Each claim takes its row out of the list.
    for (const auto& row : std::vector(listfabWarehouseGift)) {
        // Rows of unknown codes hold no gift and are skipped rather than ending the run.
        if (row->saveGiftOne && !row->GetGift()) return;
    }
}

void LayerStorehouseGifts::UnpackKnownCodes(SaveGiftPack& storehouse) {
    const ConfigGiftCode& table = ConfigDescription::configPackage().configGiftCode;
    // The old list is moved out first, so that AddKey can put unknown codes back while the loop
    // walks the old one.
    for (const std::string& key : std::exchange(storehouse.listKeys, {})) {
        const ConfigGiftCodeOne* code = table.findCode(key);
        if (code == nullptr) {
            storehouse.AddKey(key);
            continue;
        }
        for (const std::string& giftKey : code->gifts) {
            if (table.findGift(giftKey) != nullptr) storehouse.AddGift(key, giftKey);
        }
    }
}

PerfabWarehouseGift& LayerStorehouseGifts::AddRow() {
    PerfabWarehouseGift& row = perfabWarehouseGift.Create(*contentWarehouse);
    row.callback = Bound(*this, &LayerStorehouseGifts::OnEvent);
    listfabWarehouseGift.emplace_back(row);
    return row;
}

void LayerStorehouseGifts::OnEvent(PerfabWarehouseGift& claimed) {
    std::erase(listfabWarehouseGift, Ref(claimed));
    Refresh();
}

void LayerStorehouseGifts::Refresh() {
    // The note depends on rows, the button on stored gifts: with one unknown code left, the note
    // is hidden and the button disabled.
    noteEmpty->SetShown(listfabWarehouseGift.empty());
    buttonClaimAll->SetInteractable(!GameState().dataSave.saveGiftPack.listGifts.empty());
}

}  // namespace myriad
