#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utf8cpp/utf8.h>

#include "engine/core/log.h"
#include "foundation/files/locked_file_error.h"
#include "foundation/format_error.h"
#include "foundation/vt_utils.h"
#include "support/disk_faults.h"
#include "support/folders.h"
#include "support/odd_names.h"

namespace myriad {
namespace {

using namespace std::string_literals;

TEST(TextFiles, AreReplacedWholeAndReadAsUtf8) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "a/b/text";
    EXPECT_THROW(VTUtils::ReadFiles(path), std::system_error);
    EXPECT_THROW(VTUtils::SaveFiles(path, "x"), std::system_error);
    VTUtils::CreateDirectory(folder.Path() / "a/b");
    EXPECT_FALSE(VTUtils::isFileExist(path));
    for (const std::string& bytes :
         {"\xEF\xBB\xBF万A"s, "\xFF\xFE\x07\x4E\x41\0"s, "\xFE\xFF\x4E\x07\0\x41"s, "万A"s}) {
        VTUtils::SaveFiles(path, bytes);
        EXPECT_EQ(VTUtils::ReadFiles(path), "万A");
    }
    EXPECT_TRUE(VTUtils::isFileExist(path));
}

TEST(TextFiles, AFailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "save";
    VTUtils::SaveFiles(path, "old");
    {
        const FullDisk full(100);
        EXPECT_THROW(VTUtils::WriteText(path, std::string(1000, 'x')), std::system_error);
    }
    EXPECT_EQ(VTUtils::ReadFiles(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);

    // Whatever stands at the temporary name is no reason to wait or to write elsewhere.
    MakeOddName(path + ".tmp", OddName::kPipe);
    VTUtils::SaveFiles(path, "new");
    EXPECT_EQ(VTUtils::ReadFiles(path), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A link may lead to a file whose name is as long as the system allows; ".tmp" on top of that was too long,
// and every write failed.
TEST(TextFiles, AFileWhoseNameIsAsLongAsAllowedIsWrittenThroughANameThatFits) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const auto times = [](int count, std::string_view unit) {
        std::string text;
        for (int i = 0; i < count; ++i) text += unit;
        return text;
    };
    // A cut in the midst of a character would leave a name that is no UTF-8.
    const std::string cases[] = {std::string(251, 'a'),          std::string(252, 'b'), std::string(255, 'c'),
                                 std::string(251, 'd') + ".tmp", times(84, "万"),       "x" + times(63, "😀")};
    for (const std::string& name : cases) {
        SCOPED_TRACE(name.size());
        const std::string path = folder.Path() / name;
        const fs::path temporary = VTUtils::TemporaryFile(path);
        EXPECT_EQ(temporary.parent_path(), folder.Path());
        EXPECT_LE(temporary.filename().string().size(), 255);
        EXPECT_NE(temporary, path);
        EXPECT_TRUE(temporary.filename().string().starts_with(name.substr(0, 240)));
        EXPECT_TRUE(utf8::is_valid(temporary.filename().string()));
        // A killed write's leftover goes, even one that would hold the next write up.
        MakeOddName(temporary, OddName::kPipe);
        VTUtils::SaveFiles(path, "old");
        VTUtils::SaveFiles(path, "new");
        EXPECT_EQ(VTUtils::ReadFiles(path), "new");
        EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
        fs::remove(path);
    }
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

// The new file is in place once it is renamed; a folder that may be written but not listed cannot be synced,
// and calling that a failed write had the player believe that the save was lost.
TEST(TextFiles, AFolderThatCannotBeListedTakesTheFileAndOnlyTheSyncIsLogged) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "save";
    VTUtils::SaveFiles(path, "old");
    std::vector<std::string> errors;
    const LogRedirect log([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::kError) errors.emplace_back(line);
    });
    {
        const UnlistableFolder unlistable(folder.Path());
        VTUtils::SaveFiles(path, "new");
        EXPECT_TRUE(VTUtils::MoveFile(path, path + "2"));
    }
    EXPECT_EQ(VTUtils::ReadFiles(path + "2"), "new");
    EXPECT_THAT(errors,
                testing::ElementsAre(testing::HasSubstr("Cannot sync"), testing::HasSubstr("Cannot sync")));
}

// An immutable file stops the rename alone, and the player must look at the file rather than its folder.
TEST(TextFiles, AFileThatMayNotBeReplacedSaysSoAndStaysAsItWas) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() / "save";
    VTUtils::SaveFiles(path, "old");
    {
        const ImmutableFile locked(path);
        if (!locked.Made()) GTEST_SKIP() << "the file system has no immutable files";
        EXPECT_THROW(VTUtils::SaveFiles(path, "new"), LockedFileError);
    }
    {
        const ReadOnlyFolder readOnly(folder.Path());
        try {
            VTUtils::SaveFiles(path, "new");
            ADD_FAILURE() << "a read-only folder was written";
        } catch (const LockedFileError&) {
            ADD_FAILURE() << "a read-only folder was taken for a locked file";
        } catch (const std::system_error&) {
        }
    }
    EXPECT_EQ(VTUtils::ReadFiles(path), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

// A player who keeps the save from other eyes, or gives it to another account, wants that to last.
TEST(TextFiles, KeepTheModeAndOwnerOfTheFileThatTheyReplace) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path path = folder.Path() / "save", link = folder.Path() / "link";
    fs::create_symlink(path, link);
    const mode_t mask = ::umask(022);
    VTUtils::SaveFiles(path, "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0644)) << "a new file is as it always was";
    const uid_t owner = ::geteuid() == 0 ? 4321 : ::geteuid();
    const gid_t group = ::geteuid() == 0 ? 8765 : ::getegid();
    ASSERT_EQ(::chown(path.c_str(), owner, group), 0);
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0664)}) {
        fs::permissions(path, mode);
        for (const fs::path& name : {path, link}) {
            VTUtils::SaveFiles(name, "text");
            struct stat status {};
            ASSERT_EQ(::stat(path.c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 0777, static_cast<mode_t>(mode)) << name;
            EXPECT_EQ(status.st_uid, owner);
            EXPECT_EQ(status.st_gid, group);
        }
    }
    ::umask(mask);
}

TEST(TextFiles, AreMovedButNeverOverAnother) {
    const TemporaryFolder folder;
    const auto path = [&](const char* name) { return folder.Path() / name; };
    VTUtils::SaveFiles(path("save"), "old");
    VTUtils::SaveFiles(path("kept"), "kept");
    std::filesystem::create_symlink(path("nowhere"), path("link"));
    EXPECT_FALSE(VTUtils::MoveFile(path("save"), path("kept")));
    EXPECT_FALSE(VTUtils::MoveFile(path("save"), path("link")));
    EXPECT_EQ(VTUtils::ReadFiles(path("kept")), "kept");
    EXPECT_TRUE(VTUtils::MoveFile(path("save"), path("kept2")));
    EXPECT_EQ(VTUtils::ReadFiles(path("kept2")), "old");
    EXPECT_FALSE(VTUtils::isFileExist(path("save")));
    EXPECT_THROW(VTUtils::MoveFile(path("save"), path("kept3")), std::system_error);
}

// A player links a file into a synced folder; every write must reach the folder and leave the link.
TEST(TextFiles, AreWrittenThroughALinkThatStays) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    const fs::path synced = folder.Path() / "synced";
    fs::create_directories(synced / "deeper");
    const fs::path direct = folder.Path() / "direct", relative = folder.Path() / "relative",
                   chain = folder.Path() / "chain";
    fs::create_symlink(synced / "direct", direct);
    fs::create_symlink("synced/deeper/relative", relative);
    // Each hop is read from the folder of its own link.
    fs::create_symlink("../direct", synced / "deeper/hop");
    fs::create_symlink("synced/deeper/hop", chain);
    VTUtils::SaveFiles(synced / "direct", "old");
    VTUtils::SaveFiles(synced / "deeper/relative", "old");
    for (const fs::path& link : {direct, relative, chain}) {
        SCOPED_TRACE(link.filename());
        VTUtils::SaveFiles(link, "new");
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(VTUtils::ReadFiles(link), "new");
    }
    EXPECT_EQ(VTUtils::ReadFiles(synced / "direct"), "new");
    EXPECT_EQ(VTUtils::ReadFiles(synced / "deeper/relative"), "new");
    EXPECT_EQ(VTUtils::LinkedFile(chain), synced / "deeper/../direct");
    EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), 2) << "no temporary file is left";

    // A link to what is no file is replaced, and whatever it leads to is never written.
    const fs::path odd = folder.Path() / "odd";
    for (const OddName kind : {OddName::kLinkToDevice, OddName::kLinkToPipe, OddName::kLinkRound}) {
        fs::remove(odd);
        MakeOddName(odd, kind);
        EXPECT_EQ(VTUtils::LinkedFile(odd), odd);
        VTUtils::SaveFiles(odd, "plain");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(odd)));
        EXPECT_EQ(VTUtils::ReadFiles(odd), "plain");
    }
    // A link to where no file is, or none can be looked at (a folder not mounted yet), stays as it was.
    VTUtils::SaveFiles(synced / "file", "");
    for (const fs::path& nowhere : {synced / "missing", synced / "missing/deeper", synced / "file/deeper"}) {
        fs::remove(odd);
        fs::create_symlink(nowhere, odd);
        EXPECT_THROW(VTUtils::SaveFiles(odd, "plain"), std::system_error) << nowhere;
        EXPECT_EQ(fs::read_symlink(odd), nowhere);
    }
}

// Opening a pipe waits for a writer, and a device or a huge file reads until memory runs out.
TEST(TextFiles, OnlyPlainFilesOfABoundedSizeAreRead) {
    namespace fs = std::filesystem;
    const TemporaryFolder folder;
    for (const auto& [kind, what] : kOddNames) {
        const fs::path odd = folder.Path() / what;
        MakeOddName(odd, kind);
        EXPECT_THROW(VTUtils::ReadFiles(odd), std::system_error) << what;
    }
    const fs::path huge = folder.Path() / "huge";
    MakeHugeFile(huge, 2'000'000'000);
    try {
        VTUtils::ReadFiles(huge, 1000);
        ADD_FAILURE() << "a huge file was read";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code(), std::errc::file_too_large);
    }
    fs::resize_file(huge, 1000);
    EXPECT_EQ(VTUtils::ReadFiles(huge, 1000).size(), 1000);
}

TEST(GZip, InflatesTheWholeStreamWithinTheCapacity) {
    std::string text;
    for (int i = 0; text.size() < 600'000; ++i) text += std::to_string(i);
    const std::string packed = VTUtils::CompressGZip(text);
    EXPECT_TRUE(packed.starts_with("\x1F\x8B\x08"));
    EXPECT_TRUE(VTUtils::UnGZip(packed, SIZE_MAX) == text);
    EXPECT_TRUE(VTUtils::UnGZip(packed, text.size()) == text);
    EXPECT_EQ(VTUtils::UnGZip(VTUtils::CompressGZip(""), 128), "");
}

// What a stream held beyond the capacity, or after its end, was dropped without a word.
TEST(GZip, RejectsDamageAndWhatRunsPastTheCapacityOrTheEnd) {
    const std::string packed = VTUtils::CompressGZip("months of progress");
    std::string wrongChecksum = packed;
    wrongChecksum[packed.size() - 6] ^= 1;
    for (const std::string& bytes : {""s, "no stream"s, packed.substr(0, packed.size() - 1), wrongChecksum,
                                     packed + packed, packed + "?"}) {
        EXPECT_THROW(VTUtils::UnGZip(bytes, 1000), FormatError);
    }
    EXPECT_THROW(VTUtils::UnGZip(packed, 17), FormatError);
    EXPECT_THROW(VTUtils::UnGZip(packed.substr(0, packed.size() - 8), 17), FormatError);
}

}  // namespace
}  // namespace myriad
