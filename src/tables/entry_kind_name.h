#pragma once

#include <string>

#include "tables/tool_entry.h"

namespace myriad {

/// The kind as the JSON files spell it, for logs; its number when it has no name there.
std::string EntryKindName(emToolsAttribute kind);

}  // namespace myriad
