/*
 * Builds file stamps from the system's `stat` results, given directly or looked up by path.
 */
#include "foundation/files/file_stamp.h"

#include <sys/stat.h>

namespace myriad {

FileStamp StampOf(const struct stat& status) {
    // Joins both parts of the time: 3 s and 5 ns give 3,000,000,005.
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return {.device = status.st_dev,
            .inode = status.st_ino,
            .size = status.st_size,
            .modified = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) < 0) return std::nullopt;
    return StampOf(status);
}

}  // namespace myriad
