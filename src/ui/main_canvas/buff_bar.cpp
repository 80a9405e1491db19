/*
 * Shows icons for running buffs and for the pets in play, with one tap handler for both. Buff
 * icons are created on demand and kept in listBuffShow until they report kClosed, while pet icons
 * are a fixed set that ShowPets fills by position. The handler tells them apart by idxPetBuffs and
 * opens a description popup under the main canvas.
 */
#include "ui/main_canvas/buff_bar.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/global_role.h"
#include "tables/cultivation_config.h"
#include "tables/home_config.h"
#include "ui/main_canvas/main_canvas_control.h"
#include "ui/widgets/perfab_buff_description.h"
#include "ui/widgets/perfab_buff_show.h"

namespace myriad {

void BuffBar::OnStart() {
    for (const Ref<PerfabBuffShow>& icon : perfabBuffShowPet) {
        icon->callback = Bound(*this, &BuffBar::OnEventBufferShow);
        icon->isShowText = true;
    }
}

void BuffBar::AddMissingIcons() {
    for (const auto& buff : GameState().listRoleBuffs) {
        const ConfigBufferItem* row = buff->configBufferItem;
        if (row == nullptr || row->kind == emBuffKind::BF_SLOW || !row->isShowHome || buff->value() <= 0)
            continue;
        // A buff that already has an icon is passed over, so repeated calls do not double the
        // icons.
        if (std::ranges::any_of(listBuffShow, [&](const auto& icon) { return icon->roleBuffer == buff; }))
            continue;
        PerfabBuffShow& icon = perfabBuffShow.Create(*contentBuffs);
        icon.roleBuffer = buff;
        icon.callback = Bound(*this, &BuffBar::OnEventBufferShow);
        listBuffShow.emplace_back(icon);
    }
}

void BuffBar::ShowPets() {
    const std::vector<PetPtr>& pets = GameState().listPetPlay;
    for (std::size_t i = 0; i < perfabBuffShowPet.size(); ++i) {
        // Slots beyond the number of pets are hidden, and pets beyond the number of slots get no
        // icon.
        perfabBuffShowPet[i]->Owner().SetShown(i < pets.size());
        const ConfigPetCultivation* kind = i < pets.size() ? pets[i]->configPetCultivation() : nullptr;
        if (kind != nullptr) perfabBuffShowPet[i]->imageIcon->SetSprite(kind->iconHead);
    }
}

void BuffBar::OnEventBufferShow(PerfabBuffShow& sender, int code) {
    // idxPetBuffs counts from 1, and anything lower marks a buff icon. With two pets, a tap on
    // slot 3 does nothing.
    if (sender.idxPetBuffs >= 1) {
        if (std::ssize(GameState().listPetPlay) >= sender.idxPetBuffs) DescribePet(sender);
    } else if (code == PerfabBuffShow::kClosed) {
        // Once the icon is forgotten, AddMissingIcons can make a new one for the same buff.
        std::erase(listBuffShow, Ref(sender));
    } else if (sender.roleBuffer) {
        perfabBuffDescription.Create(*MainCanvasControl::Instance()->contentFun).roleBuffer =
            sender.roleBuffer;
    }
}

void BuffBar::DescribePet(const PerfabBuffShow& sender) const {
    std::string lines;
    for (const SaveEntryPet& entry : GameState().listPetPlay[sender.idxPetBuffs - 1]->listEntrys) {
        // Stops at the first closed entry: open, open, closed, open gives two lines.
        if (!entry.isOpen) break;
        lines += (lines.empty() ? "" : "<br>") + entry.FormatDescribe();
    }
    PerfabBuffDescription& popup = perfabBuffDescription.Create(*MainCanvasControl::Instance()->contentFun);
    popup.textName->SetText("宠物加成");
    popup.icon->SetSprite(sender.imageIcon->GetSprite());
    popup.textInfo->SetText(lines);
}

}  // namespace myriad
