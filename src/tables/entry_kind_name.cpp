/*
 * Takes the name from the enum's Boost.Describe data, so a kind not described there yields its
 * number.
 */
#include "tables/entry_kind_name.h"

#include <boost/describe/enum_to_string.hpp>

#include "tables/loading/config_fields.h"

namespace myriad {

std::string EntryKindName(emToolsAttribute kind) {
    const char* name = boost::describe::enum_to_string(kind, nullptr);
    return name ? name : std::to_string(static_cast<int>(kind));
}

}  // namespace myriad
