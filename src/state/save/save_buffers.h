#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/time/date_time.h"

namespace myriad {

struct ItemBuffer {
    std::string name;
    Ticks time_over = 0;  ///< Local time at which the buff ends.
};

struct SaveBuffers {
    std::vector<std::shared_ptr<ItemBuffer>> listBuffs;

    std::shared_ptr<ItemBuffer> NewItemBuffer(ItemBuffer buff = {}) {
        return listBuffs.emplace_back(std::make_shared<ItemBuffer>(std::move(buff)));
    }
};

}  // namespace myriad
