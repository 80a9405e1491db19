/*
 * Reads a timed buff's strength through its two links, and ends it by dropping both.
 */
#include "state/progress/role_buffer.h"

#include "tables/home_config.h"

namespace myriad {

int RoleBuffer::value() const { return configBufferItem && itemBuffur ? configBufferItem->value_int : 0; }

void RoleBuffer::Clear() {
    configBufferItem = nullptr;
    itemBuffur = nullptr;
}

}  // namespace myriad
