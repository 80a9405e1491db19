/*
 * Builds a help page at start: the title, then one text or image for each block, created under the
 * content object in the order of the config. A click destroys the page.
 */
#include "ui/widgets/panel_description.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/audio_effect_manager.h"
#include "tables/instructions_config.h"

namespace myriad {

void PanelDescription::OnStart() {
    AudioEffectManager::PlayOpenUI();
    // The entry is read only here, so the creator has to set it before the start. Without one the
    // title and content stay unfilled.
    if (configDescriptionItem == nullptr) return;
    txtTitle->SetText(configDescriptionItem->title);
    for (const ConfigInstructionsOne& block : configDescriptionItem->trees) {
        switch (block.kind) {
            case emInstructionsKind::CDO_Text:
                perfabTextAutoSize.Create(*content).SetText(block.value);
                break;
            case emInstructionsKind::CDO_Image:
                perfabAutoImageSize.Create(*content).SetSprite(block.value);
                break;
        }
    }
}

void PanelDescription::OnClick() {
    AudioEffectManager::PlayCloseUI();
    Owner().Destroy();
}

}  // namespace myriad
