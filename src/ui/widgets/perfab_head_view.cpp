/*
 * Fills a head from a role and reports a click with that role. The captain's head is marked and
 * its button disabled, unless isLightDisable is set.
 */
#include "ui/widgets/perfab_head_view.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/text/format.h"
#include "state/global_role.h"
#include "tables/attribute_config.h"
#include "tables/home_config.h"
#include "ui/widgets/quality_frame.h"

namespace myriad {

void PerfabHeadView::LoadRoleData(RoleDataPtr role) {
    roleData = std::move(role);
    Owner().SetShown(roleData != nullptr);
    if (!roleData) return;

    imageHead->SetSprite(roleData->configRoleBase->head);
    if (textName) textName->SetText(roleData->nickname());
    // Stored levels count from 0, so level 0 shows as 1; the sum is done in 64 bits.
    textLevel->SetText(Format("{0}<sprite=5>", std::int64_t{roleData->role_level()} + 1));
    const ConfigQualityRoleItem* grade = roleData->RoleQuality();
    imageQuality->SetColor(grade != nullptr ? grade->color : Color{});

    const bool isChosen = !isLightDisable && roleData == GameState().Captain();
    if (button) button->SetInteractable(!isChosen);
    if (captainMark) captainMark->SetShown(isChosen);
}

void PerfabHeadView::OnClick() {
    // Passes its own copy of the pointer, so the callback can load another role into this head
    // without changing its argument.
    if (callback && roleData) callback(RoleDataPtr(roleData));
}

}  // namespace myriad
