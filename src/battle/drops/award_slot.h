#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/component.h"
#include "foundation/numbers/big_integer.h"

namespace myriad {

class RoleItem;

/// What the award panel needs of a reward row; the interface's `PerfabGiftShow` is one.
class AwardSlot : public Component {
public:
    virtual void ShowMoney(const BigInteger& money) = 0;
    virtual void ShowScore(const BigInteger& essence) = 0;
    virtual void ShowRoleItem(const std::shared_ptr<RoleItem>& item) = 0;
    virtual void ShowImageText(std::string_view png, std::string_view caption) = 0;
};

}  // namespace myriad
