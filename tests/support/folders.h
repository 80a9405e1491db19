#pragma once

#include <filesystem>

namespace myriad {

/// The root of the checkout.
std::filesystem::path SourceFolder();
/// The build tree of this preset, which holds bin/ and assets/.
std::filesystem::path BuildFolder();

/// A fresh folder that is removed, with all it holds, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace myriad
