/*
 * Makes file operations fail on purpose, through the file-size limit, permission bits, dropped
 * capabilities and the immutable flag. Each constructor puts its fault in place and the destructor
 * undoes it, so a fault lasts as long as its object. Permission faults have two halves, the bits
 * on disk and the effective capabilities of the calling thread, because root passes over the bits
 * alone.
 */
#include "support/disk_faults.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>

namespace myriad {
namespace {

/// Root ignores permissions through capabilities, which it can lay down and take up again: writing through
/// `CAP_DAC_OVERRIDE`, and searching a folder through that and `CAP_DAC_READ_SEARCH`. For any other user this
/// changes nothing.
void SetIgnoresPermissions(bool ignores, std::uint32_t mask = CAP_TO_MASK(CAP_DAC_OVERRIDE)) {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, sets);
    // Taking up again is limited to the permitted set, since capset refuses an effective
    // capability that is not permitted.
    sets[0].effective = (sets[0].effective & ~mask) | (ignores ? sets[0].permitted & mask : 0);
    syscall(SYS_capset, &header, sets);
}

constexpr std::uint32_t kSearchMask = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);

}  // namespace

FullDisk::FullDisk(rlim_t room) {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privilege.
    const rlimit limit{room, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before);
    // The signal has been ignored since the member initialiser, before the limit fell: by default
    // it would kill the process instead of letting the write fail.
    std::signal(SIGXFSZ, handler);
}

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : folder(std::move(folder)) {
    SetWritable(false);
}

ReadOnlyFolder::~ReadOnlyFolder() { SetWritable(true); }

void ReadOnlyFolder::SetWritable(bool writable) const {
    namespace fs = std::filesystem;
    const fs::perm_options change = writable ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(folder, fs::perms::owner_write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
    SetIgnoresPermissions(writable);
}

FolderWithout::FolderWithout(std::filesystem::path folder, std::filesystem::perms taken)
    : folder(std::move(folder)), taken(taken) {
    std::filesystem::permissions(this->folder, taken, std::filesystem::perm_options::remove);
    SetIgnoresPermissions(false, kSearchMask);
}

FolderWithout::~FolderWithout() {
    SetIgnoresPermissions(true, kSearchMask);
    std::filesystem::permissions(folder, taken, std::filesystem::perm_options::add);
}

ImmutableFile::ImmutableFile(std::filesystem::path file) : file(std::move(file)) { SetImmutable(true); }

ImmutableFile::~ImmutableFile() {
    if (made) SetImmutable(false);
}

void ImmutableFile::SetImmutable(bool immutable) {
    const int opened = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (opened < 0) return;
    int flags = 0;
    if (::ioctl(opened, FS_IOC_GETFLAGS, &flags) == 0) {
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        // Stays false when the flag could not be set, and the destructor then leaves the file
        // alone.
        made = ::ioctl(opened, FS_IOC_SETFLAGS, &flags) == 0 && immutable;
    }
    ::close(opened);
}

}  // namespace myriad
