/*
 * Rewrites the money and essence texts from the game state every frame, and settles once, at
 * start, whether the test build's notice shows.
 */
#include "ui/main_canvas/layer_top.h"

#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "state/global_role.h"
#include "tables/config_description.h"

namespace myriad {

void LayerTop::OnStart() { textTextMessage->SetShown(ConfigDescription::configHome().configGame.isTestAPK); }

void LayerTop::OnFrame() {
    textMoney->SetText(BigIntegerExtends::BToS(GameState().money()));
    textScore->SetText(BigIntegerExtends::BToS(GameState().score()));
}

}  // namespace myriad
