#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct stat;

namespace myriad {

/// Tells one state of a file from another without reading it. Replacing the file, or writing into it, gives
/// another stamp; only a write in place that keeps the length and falls within the clock's resolution does
/// not.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;      ///< Bytes.
    std::int64_t modified = 0;  ///< Nanoseconds since 1970.

    bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const struct stat& status);
/// The stamp of what `path` leads to through its links; none when nothing is there, or it cannot be looked
/// at.
std::optional<FileStamp> StampOf(const std::string& path);

}  // namespace myriad
