#pragma once

#include <vector>

#include "engine/text/rich_text.h"

namespace myriad {

/// For each character, whether a line may end after it. Beyond Unicode's rules for Chinese, a number stays
/// with its unit and a sprite with the amount that follows it.
std::vector<bool> FindLineBreaks(const RichText& text);

}  // namespace myriad
