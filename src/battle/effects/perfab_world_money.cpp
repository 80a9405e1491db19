/*
 * Writes the floating label in OnStart, so value and isScore must be set before that.
 */
#include "battle/effects/perfab_world_money.h"

#include "battle/effects/effect_switch.h"
#include "engine/ui/text.h"
#include "foundation/numbers/big_integer_extends.h"
#include "foundation/text/format.h"

namespace myriad {

void PerfabWorldMoney::OnStart() {
    text->SetText(isScore ? Format("<sprite=1>{0}", value)
                          : Format("<sprite=0>{0}", BigIntegerExtends::BToS(value)));
    // Coins belong to money alone; the label shows even with effects off.
    effectMoney->SetShown(!isScore && EffectsAreOn());
}

}  // namespace myriad
