#pragma once

#include <string>
#include <vector>

namespace myriad {

class Object;

/// One line for each shown text below `root` that a player could not read properly: it is cut, leaves its
/// panel or the screen, or shows a placeholder or a tag. Covered and scrolled-away texts count too. Nothing
/// is drawn for this.
std::vector<std::string> TextFaults(const Object& root);

}  // namespace myriad
