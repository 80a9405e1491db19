/*
 * Creates file system entries that are not plain files, and a huge sparse file. Results of system
 * calls go through one check, which turns a negative one into a `std::system_error` with the path,
 * while the std::filesystem calls throw by themselves.
 */
#include "support/odd_names.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <system_error>

namespace myriad {
namespace {

void Check(int result, const std::filesystem::path& path) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), path);
}

void MakeSocket(const std::filesystem::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    Check(socket, path);
    // Binding creates the entry at the path, and it stays there after the descriptor is closed.
    const int bound = ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(socket);
    Check(bound, path);
}

}  // namespace

void MakeOddName(const std::filesystem::path& path, OddName kind) {
    namespace fs = std::filesystem;
    const fs::path beside = path.string() + "-target";
    switch (kind) {
        case OddName::kPipe: return Check(::mkfifo(path.c_str(), 0666), path);
        case OddName::kSocket: return MakeSocket(path);
        case OddName::kFolder: return fs::create_directory(path), void();
        // Nothing creates `beside` for this kind, so even the parent folder of the target is
        // absent.
        case OddName::kDanglingLink: return fs::create_symlink(beside / "unmounted", path);
        case OddName::kLinkToDevice: return fs::create_symlink("/dev/zero", path);
        case OddName::kLinkToPipe:
            Check(::mkfifo(beside.c_str(), 0666), beside);
            // A relative target is resolved from the link's own folder, where the pipe lies too.
            return fs::create_symlink(beside.filename(), path);
        case OddName::kLinkRound: return fs::create_symlink(path.filename(), path);
    }
}

void MakeHugeFile(const std::filesystem::path& path, std::uintmax_t bytes) {
    { std::ofstream(path) << "{"; }
    // Growing the file past its one written byte leaves a hole that reads as zeros.
    std::filesystem::resize_file(path, bytes);
}

}  // namespace myriad
