#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace myriad {

/// Passes on the result of a system call, or throws std::system_error for `subject` when it failed.
template <class Result>
Result CheckCall(Result result, const std::string& subject) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), subject);
    return result;
}

/// Owns an open file or socket.
class FileDescriptor {
public:
    /// Takes the result of the call that opened `subject`, and throws when that failed.
    FileDescriptor(int opened, const std::string& subject) : descriptor(CheckCall(opened, subject)) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (descriptor >= 0) Close();
    }

    int Get() const { return descriptor; }
    /// For writers, who need to know the result.
    int Close() { return ::close(std::exchange(descriptor, -1)); }
    /// For a library that closes the file itself.
    int Release() { return std::exchange(descriptor, -1); }

private:
    int descriptor;
};

}  // namespace myriad
