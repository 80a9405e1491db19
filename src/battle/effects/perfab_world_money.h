#pragma once

#include "engine/core/object.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class Text;

/// Floating money or essence.
class PerfabWorldMoney final : public Component {
public:
    Ref<Text> text;
    Ref<Object> effectMoney;  ///< Coin particles; hidden in the template.

    /// For the end of its clip.
    void OnAnimatorEvent() { Owner().Destroy(); }

    BigInteger value;
    bool isScore = false;

private:
    void OnStart() override;
};

}  // namespace myriad
