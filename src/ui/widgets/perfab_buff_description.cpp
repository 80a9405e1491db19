/*
 * Fills the name, info and icon once at start from the buff's config row; without a buff or row it
 * leaves them untouched.
 */
#include "ui/widgets/perfab_buff_description.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "state/progress/role_buffer.h"
#include "tables/home_config.h"

namespace myriad {

void PerfabBuffDescription::OnStart() {
    const ConfigBufferItem* row = roleBuffer ? roleBuffer->configBufferItem : nullptr;
    if (row == nullptr) return;
    textName->SetText(row->name);
    textInfo->SetText(row->info);
    icon->SetSprite(row->icon);
}

}  // namespace myriad
