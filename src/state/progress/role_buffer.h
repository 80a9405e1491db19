#pragma once

#include "state/save/save_buffers.h"

namespace myriad {

struct ConfigBufferItem;

/// An active timed buff: its saved entry joined to its row.
struct RoleBuffer {
    std::string key;
    /// Both links are null once the buff has ended.
    const ConfigBufferItem* configBufferItem = nullptr;
    std::shared_ptr<ItemBuffer> itemBuffur;

    /// The row's strength; 0 once the buff has ended.
    int value() const;
    void Clear();
};

}  // namespace myriad
