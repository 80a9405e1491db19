#include "support/folders.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace myriad {

std::filesystem::path SourceFolder() { return MYRIAD_SOURCE_DIR; }

std::filesystem::path BuildFolder() { return MYRIAD_BUILD_DIR; }

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "myriad-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    }
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace myriad
