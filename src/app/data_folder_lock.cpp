#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <filesystem>

#include "engine/core/escape_controls.h"

namespace myriad {
namespace {

std::string Unusable(const std::string& folder) {
    return "Cannot use the data folder " + EscapeControls(folder);
}

/// The folder itself carries the lock, so no file is left behind. A browser that the game opens must not
/// inherit it.
int CreateAndOpen(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, Unusable(folder));
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : locked(CreateAndOpen(folder), Unusable(folder)) {
    // Any other failure means a file system without locks, which is no reason not to play.
    if (flock(locked.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running on the data folder " + EscapeControls(folder));
    }
}

}  // namespace myriad
