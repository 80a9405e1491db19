#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace myriad {

/// While it lives, no file of this process grows beyond `room` bytes: a write fails part of the way
/// through, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 16);
    ~FullDisk();

private:
    rlimit before{};
    sighandler_t handler = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, this thread can change nothing in or below the folder, even when it is root's.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ~ReadOnlyFolder();

private:
    void SetWritable(bool writable) const;

    std::filesystem::path folder;
};

/// While it lives, this thread cannot look into the folder, even when it is root's.
class UnsearchableFolder {
public:
    explicit UnsearchableFolder(std::filesystem::path folder);
    ~UnsearchableFolder();

private:
    std::filesystem::path folder;
};

}  // namespace myriad
