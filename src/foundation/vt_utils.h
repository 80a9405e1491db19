#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/files/file_stamp.h"
#include "foundation/time/date_time.h"

namespace myriad {

class Image;

/// Small services used all over the game. Bytes travel in strings.
struct VTUtils {
    /// True with the chance `percent` in `value`, drawn from the rules' random source.
    static bool Random(int percent, int value);

    /// Files that are read whole are refused beyond this size.
    static constexpr std::size_t kMaxReadBytes = 64 << 20;

    /// Replaces the file in one step: after a failure or a crash it holds either the old text or the new.
    /// A link to a file is written through and stays; a link that leads nowhere stays too, and the write
    /// fails. The file functions throw std::system_error; a file that refuses to be replaced throws
    /// LockedFileError. Once the new file has its name, a folder that cannot be synced is logged, not thrown.
    /// Gives the new file's stamp.
    static FileStamp SaveFiles(const std::string& path, std::string_view data);
    /// The name in the folder of `target` through which SaveFiles writes it, the same for every write: what a
    /// killed write left there goes with the next. It is never `target`'s own, and fits however long that is.
    static std::string TemporaryFile(const std::string& target);
    /// The same as SaveFiles; always true.
    static bool WriteText(const std::string& path, std::string_view contents);
    /// The whole file as UTF-8 text, honouring a byte-order mark. Anything but a plain file (a pipe, a
    /// device, a folder), or one larger than `maxBytes`, is refused without being read, and never waited for.
    static std::string ReadFiles(const std::string& path, std::size_t maxBytes = kMaxReadBytes);
    static bool isFileExist(const std::string& path);
    /// The plain file that `path` leads to through its links; `path` itself when it is no link, or when its
    /// links lead to no plain file.
    static std::string LinkedFile(const std::string& path);
    /// Where the links of `path` lead when no file stands there yet but its folder does; empty when `path` is
    /// no link, when its links lead to anything at all, or into a folder that is not there.
    static std::string MissingLinkedFile(const std::string& path);
    /// Renames the file in one step and never over another: false, with nothing moved, when `to` is taken.
    /// Once the file has moved, a folder that cannot be synced is logged, not thrown.
    static bool MoveFile(const std::string& from, const std::string& to);
    /// Creates the folder and those above it, where missing.
    static void CreateDirectory(const std::string& path);

    static std::string CompressGZip(std::string_view bytes);
    /// Inflates the whole stream. One that is damaged, ends early, holds more than `capacity` bytes or is
    /// followed by more throws FormatError.
    static std::string UnGZip(std::string_view compressed, std::size_t capacity);

    /// 0 on the same date, 1 when `endTime` is on an earlier one, -1 on a later one.
    static int CompareDataTimeDay(DateTime nowTime, DateTime endTime);
    /// "25:00:00"; the hours do not wrap.
    static std::string FormatTime(std::int64_t seconds);
    /// The star sign of the date.
    static std::string Zodiac(DateTime date);
    /// The solar term whose days include the date, or the empty text.
    static std::string JieQi(DateTime date);

    /// Thousands are dropped; 0 and negative numbers give the empty text.
    static std::string ConvertToRoman(std::int64_t number);

    /// Shows the sprite at `png`. When there is none the result is false, and `activeUnused` hides the image.
    static bool LoadImage(Image* image, std::string_view png, bool activeUnused = false);
};

}  // namespace myriad
