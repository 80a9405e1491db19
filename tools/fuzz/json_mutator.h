#pragma once

#include <cstdint>
#include <string_view>

namespace myriad {

/// The body of an LLVMFuzzerCustomMutator for JSON inputs. Changed bytes would almost never parse, so this
/// changes values: it nulls, drops, repeats and swaps them, and tries the limits of their types. An input
/// that is not a JSON object starts over from `sample`.
std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed,
                       std::string_view sample);

}  // namespace myriad
