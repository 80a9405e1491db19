#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <utility>

namespace myriad {

/// What may stand at a file's name that is no plain file.
enum class OddName { kPipe, kSocket, kFolder, kDanglingLink, kLinkToDevice, kLinkToPipe, kLinkRound };

/// Every kind, with a word for the failure messages.
inline constexpr std::pair<OddName, std::string_view> kOddNames[] = {
    {OddName::kPipe, "a named pipe"},
    {OddName::kSocket, "a socket"},
    {OddName::kFolder, "a folder"},
    {OddName::kDanglingLink, "a link to nothing"},
    {OddName::kLinkToDevice, "a link to a device"},
    {OddName::kLinkToPipe, "a link to a pipe"},
    {OddName::kLinkRound, "a link to itself"},
};

/// Puts one at `path`; what it needs besides lies beside it.
void MakeOddName(const std::filesystem::path& path, OddName kind);

/// A sparse plain file of `bytes`, which takes no room on the disk.
void MakeHugeFile(const std::filesystem::path& path, std::uintmax_t bytes);

}  // namespace myriad
