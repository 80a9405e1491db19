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

/// While it lives, this thread lacks the owner's right `taken` to the folder, even when it is root's.
class FolderWithout {
public:
    FolderWithout(std::filesystem::path folder, std::filesystem::perms taken);
    ~FolderWithout();

private:
    std::filesystem::path folder;
    std::filesystem::perms taken;
};

/// While it lives, this thread cannot look into the folder.
struct UnsearchableFolder : FolderWithout {
    explicit UnsearchableFolder(std::filesystem::path folder)
        : FolderWithout(std::move(folder), std::filesystem::perms::owner_exec) {}
};

/// While it lives, this thread can write in the folder but not list it: the folder cannot be opened for
/// reading, nor synced.
struct UnlistableFolder : FolderWithout {
    explicit UnlistableFolder(std::filesystem::path folder)
        : FolderWithout(std::move(folder), std::filesystem::perms::owner_read) {}
};

/// While it lives, the file cannot be changed, renamed or replaced, by root neither. `Made` is false where
/// the file system has no such flag.
class ImmutableFile {
public:
    explicit ImmutableFile(std::filesystem::path file);
    ~ImmutableFile();

    bool Made() const { return made; }

private:
    void SetImmutable(bool immutable);

    std::filesystem::path file;
    bool made = false;
};

}  // namespace myriad
