/*
 * Creates the folder with `mkdtemp`, which writes a unique name over the X's of `pattern`, and
 * deletes that path on destruction.
 */
#include "engine/core/temporary_folder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace myriad {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "myriad-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // An exception leaving a destructor would end the program, so a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace myriad
