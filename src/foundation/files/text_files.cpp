#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/stat.h>
#include <utf8cpp/utf8.h>

#include <filesystem>

#include "engine/core/escape_controls.h"
#include "engine/core/file_descriptor.h"
#include "engine/core/log.h"
#include "engine/core/plain_file.h"
#include "foundation/files/locked_file_error.h"
#include "foundation/vt_utils.h"

namespace myriad {
namespace {

/// A file that another replaces keeps the permissions that the player gave it, and its owner and group where
/// this process may give them: root may give a file to anyone, and a user to a group of their own. Failing
/// that, it is this process's, as a new file would be.
void TakeOwnerAndMode(int file, const struct stat& old) {
    const bool given = ::fchown(file, old.st_uid, old.st_gid) == 0 || ::fchown(file, -1, old.st_gid) == 0;
    static_cast<void>(given);
    // A file system without permissions refuses, and the file is as it would be anyway.
    static_cast<void>(::fchmod(file, old.st_mode & 0777));
}

/// `old` is the file that the new one replaces, if there is one. Gives the stamp of the file written.
FileStamp WriteDurably(const std::string& path, std::string_view data, const struct stat* old) {
    // Whatever a killed process or anyone else left at the name goes first: opening a pipe there would wait
    // for a reader, and a device or another file's hard link would be written into.
    if (::unlink(path.c_str()) < 0 && errno != ENOENT)
        throw std::system_error(errno, std::generic_category(), path);
    const mode_t mode = old ? old->st_mode & 0777 : 0666;
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode),
                        path);
    if (old) TakeOwnerAndMode(file.Get(), *old);
    while (!data.empty()) {
        data.remove_prefix(
            CheckCall(TEMP_FAILURE_RETRY(::write(file.Get(), data.data(), data.size())), path));
    }
    CheckCall(::fsync(file.Get()), path);
    struct stat written {};
    CheckCall(::fstat(file.Get(), &written), path);
    CheckCall(file.Close(), path);
    return StampOf(written);
}

void SyncFolderOf(const std::string& path) {
    const std::string name = std::filesystem::absolute(path).parent_path();
    const FileDescriptor folder(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), name);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (const int result = ::fsync(folder.Get()); errno != EINVAL) CheckCall(result, name);
}

/// For a file that has already taken its new name, whatever the sync says: a caller that took a failed sync
/// for a failed write would believe that the old file still stood, and a folder that may be written but not
/// read cannot be synced at all.
void TrySyncingFolderOf(const std::string& path) {
    try {
        SyncFolderOf(path);
    } catch (const std::system_error& error) {
        LogError("Cannot sync the folder of {}: {}", EscapeControls(path), EscapeControls(error.what()));
    }
}

/// How many bytes of UTF-8 `text` hold whole characters: a character that a cut left unfinished is dropped.
/// Text that is no UTF-8 counts as whole.
std::size_t WholeCharacters(std::string_view text) {
    std::size_t start = text.size();
    // Continuation bytes are 10xxxxxx, and a character has at most three.
    for (int back = 0; back < 3 && start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80;
         ++back) {
        --start;
    }
    if (start == 0) return text.size();
    const auto lead = static_cast<unsigned char>(text[start - 1]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return start - 1 + length > text.size() ? start - 1 : text.size();
}

/// Renames the written file over the target. A refusal here, after the folder took the new file, comes from
/// the target itself; or, seldom, from a folder that takes new files but lets none be renamed.
void ReplaceWith(const std::string& temporary, const std::string& target) {
    if (::rename(temporary.c_str(), target.c_str()) == 0) return;
    if (errno == EPERM || errno == EACCES) throw LockedFileError(errno, std::generic_category(), target);
    throw std::system_error(errno, std::generic_category(), target);
}

/// The name that `path` leads to through its links, as far as they go: `path` itself when it is no link, or
/// when its links go round in a circle.
std::filesystem::path FollowLinks(const std::filesystem::path& path) {
    constexpr int kMostLinks = 40;  // as many as the system itself follows
    std::filesystem::path name = path;
    for (int link = 0; link < kMostLinks; ++link) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) < 0 || !S_ISLNK(status.st_mode)) return name;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
        if (length < 0 || length == sizeof target) return name;
        const std::filesystem::path next(std::string(target, length));
        name = next.is_absolute() ? next : name.parent_path() / next;
    }
    return path;
}

/// Where the links of `path` end, and what stands there: a mode, or the error of looking.
struct LinkEnd {
    std::filesystem::path name;
    mode_t mode = 0;
    int error = 0;

    explicit LinkEnd(const std::string& path) : name(FollowLinks(path)) {
        struct stat status {};
        if (::lstat(name.c_str(), &status) == 0) {
            mode = status.st_mode;
        } else {
            error = errno;
        }
    }
    bool IsFile() const { return error == 0 && S_ISREG(mode); }
};

/// Where a write to `path` lands. A link that leads to a plain file is written through, so that a file that
/// the player linked elsewhere stays linked and its target gets the new text; a link that leads to anything
/// else is replaced, as a name of its own would be. A link whose far end is missing or cannot be looked at (a
/// folder not mounted, or not for now) is left as it is, and the write fails.
std::string WriteTarget(const std::string& path) {
    const LinkEnd end(path);
    if (end.error == 0) return end.IsFile() ? end.name.string() : path;
    if (end.error == ENOENT && end.name == path) return path;
    throw std::system_error(end.error, std::generic_category(), end.name);
}

/// Ill-formed text comes back as it is, for its reader to reject.
std::string FromUtf16(std::string_view bytes, bool bigEndian) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto high = static_cast<unsigned char>(bytes[i + !bigEndian]);
        const auto low = static_cast<unsigned char>(bytes[i + bigEndian]);
        units += static_cast<char16_t>(high << 8 | low);
    }
    try {
        return utf8::utf16to8(units);
    } catch (const utf8::exception&) {
        return std::string(bytes);
    }
}

}  // namespace

/// The target's name and ".tmp". A name too long for that loses its last five bytes instead, and as many more
/// as end in the midst of a character, which keeps the temporary name shorter than the target's.
std::string VTUtils::TemporaryFile(const std::string& target) {
    constexpr std::string_view kEnding = ".tmp";
    constexpr std::size_t kCut = kEnding.size() + 1;
    const std::filesystem::path path(target);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const long most = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t limit = most > 0 ? static_cast<std::size_t>(most) : NAME_MAX;
    std::string name = path.filename();
    if (name.size() + kEnding.size() > limit && name.size() > kCut) {
        name.resize(name.size() - kCut);
        name.resize(WholeCharacters(name));
    }
    return (path.parent_path() / (name + std::string(kEnding))).string();
}

FileStamp VTUtils::SaveFiles(const std::string& path, std::string_view data) {
    const std::string target = WriteTarget(path);
    const std::string temporary = TemporaryFile(target);
    struct stat old {};
    const bool replaces = ::lstat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    FileStamp written;
    try {
        written = WriteDurably(temporary, data, replaces ? &old : nullptr);
        ReplaceWith(temporary, target);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    TrySyncingFolderOf(target);
    return written;
}

bool VTUtils::WriteText(const std::string& path, std::string_view contents) {
    SaveFiles(path, contents);
    return true;
}

std::string VTUtils::ReadFiles(const std::string& path, std::size_t maxBytes) {
    std::string bytes = ReadPlainFile(path, maxBytes);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(std::string_view(bytes).substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(std::string_view(bytes).substr(2), true);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
    return bytes;
}

bool VTUtils::isFileExist(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool VTUtils::MoveFile(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) < 0) {
        if (errno == EEXIST) return false;
        // A file system that cannot refuse to replace in the same step gets the name looked at first.
        if (errno != EINVAL) throw std::system_error(errno, std::generic_category(), from);
        struct stat taken {};
        if (::lstat(to.c_str(), &taken) == 0) return false;
        if (errno != ENOENT) throw std::system_error(errno, std::generic_category(), to);
        CheckCall(::rename(from.c_str(), to.c_str()), from);
    }
    TrySyncingFolderOf(to);
    return true;
}

std::string VTUtils::LinkedFile(const std::string& path) {
    const LinkEnd end(path);
    return end.IsFile() ? end.name.string() : path;
}

std::string VTUtils::MissingLinkedFile(const std::string& path) {
    const LinkEnd end(path);
    if (end.error != ENOENT || end.name == path) return {};
    struct stat folder {};
    const std::filesystem::path parent = end.name.parent_path();
    const bool isFolder =
        ::stat(parent.empty() ? "." : parent.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode);
    return isFolder ? end.name.string() : std::string();
}

void VTUtils::CreateDirectory(const std::string& path) { std::filesystem::create_directories(path); }

}  // namespace myriad
