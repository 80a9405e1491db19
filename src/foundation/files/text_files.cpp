#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <utf8cpp/utf8.h>

#include <filesystem>

#include "engine/core/log.h"
#include "foundation/files/file_descriptor.h"
#include "foundation/vt_utils.h"

namespace myriad {
namespace {

void WriteDurably(const std::string& path, std::string_view data) {
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666),
                        path);
    while (!data.empty()) {
        data.remove_prefix(
            CheckCall(TEMP_FAILURE_RETRY(::write(file.Get(), data.data(), data.size())), path));
    }
    CheckCall(::fsync(file.Get()), path);
    CheckCall(file.Close(), path);
}

void SyncFolderOf(const std::string& path) {
    const std::string name = std::filesystem::absolute(path).parent_path();
    const FileDescriptor folder(::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), name);
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (const int result = ::fsync(folder.Get()); errno != EINVAL) CheckCall(result, name);
}

std::string ReadBytes(const std::string& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC), path);
    std::string bytes;
    char block[1 << 16];
    while (const auto count = CheckCall(TEMP_FAILURE_RETRY(::read(file.Get(), block, sizeof block)), path)) {
        bytes.append(block, count);
    }
    return bytes;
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

void VTUtils::SaveFiles(const std::string& path, std::string_view data) {
    // A fixed name, so that what a killed process left behind goes with the next write.
    const std::string temporary = path + ".tmp";
    try {
        WriteDurably(temporary, data);
        CheckCall(::rename(temporary.c_str(), path.c_str()), path);
    } catch (const std::system_error&) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

bool VTUtils::WriteText(const std::string& path, std::string_view contents) {
    SaveFiles(path, contents);
    return true;
}

std::string VTUtils::ReadFiles(const std::string& path) {
    const std::string bytes = ReadBytes(path);
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (bytes.starts_with("\xFF\xFE")) return FromUtf16(std::string_view(bytes).substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return FromUtf16(std::string_view(bytes).substr(2), true);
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
    // The file has moved, whatever the sync says; a caller that took a failed sync for a failed move would
    // believe it still stood where it was.
    try {
        SyncFolderOf(to);
    } catch (const std::system_error& error) {
        LogError("Cannot sync the folder of {}: {}", to, error.what());
    }
    return true;
}

void VTUtils::CreateDirectory(const std::string& path) { std::filesystem::create_directories(path); }

}  // namespace myriad
