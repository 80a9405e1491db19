#include "engine/core/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace myriad {
namespace {

/// Throws unless `status` is that of a plain file of at most `maxBytes`.
void CheckReadable(const struct stat& status, std::size_t maxBytes, const std::string& path) {
    if (!S_ISREG(status.st_mode))
        throw std::system_error(EINVAL, std::generic_category(), path + " is no plain file");
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        throw std::system_error(EFBIG, std::generic_category(), path);
    }
}

}  // namespace

FileDescriptor OpenPlainFile(const std::string& path, std::size_t maxBytes) {
    struct stat status {};
    CheckCall(::stat(path.c_str(), &status), path);
    CheckReadable(status, maxBytes, path);
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK), path);
    CheckCall(::fstat(file.Get(), &status), path);
    CheckReadable(status, maxBytes, path);
    return file;
}

std::string ReadPlainFile(const std::string& path, std::size_t maxBytes) {
    const FileDescriptor file = OpenPlainFile(path, maxBytes);
    struct stat status {};
    CheckCall(::fstat(file.Get(), &status), path);
    // Room for the whole file from the start, since growing step by step would cost up to twice its size;
    // the file may still grow while it is read.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char block[1 << 16];
    while (const auto count = CheckCall(TEMP_FAILURE_RETRY(::read(file.Get(), block, sizeof block)), path)) {
        bytes.append(block, count);
        if (bytes.size() > maxBytes) throw std::system_error(EFBIG, std::generic_category(), path);
    }
    return bytes;
}

}  // namespace myriad
