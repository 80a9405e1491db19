/*
 * Drives the game state's save through real files: a test writes, damages, swaps or blocks the
 * file, then calls Restart to see what the game makes of it. Put places a text under the save's
 * name, Load reports how the store judges it, and Save shows whether the old file is moved aside,
 * replaced or left alone. Toasts and logged errors pile up in host and errors during a test, so
 * tests that check them in turns clear or exchange them in between. The folder's file count then
 * shows that no copy or temporary file was left over.
 */
#include <nlohmann/json.hpp>

#include "fixtures/save_text.h"
#include "fixtures/state_fixture.h"
#include "foundation/vt_utils.h"
#include "samples/late_save.h"
#include "state/save/data_save_encry.h"
#include "support/bounded_memory.h"
#include "support/child_process.h"
#include "support/disk_faults.h"
#include "support/odd_names.h"

namespace myriad {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SaveFile : public StateFixture {
protected:
    std::string Path() const { return state->store.SaveFile(); }
    // Names the copy that the store should keep: "damaged" and 1 give save5-damaged-1.json in the
    // save folder. Numbers start at 1, not 0.
    std::string Kept(std::string_view what, std::size_t number) const {
        return state->store.SaveDirectory() + "/save5-" + std::string(what) + "-" + std::to_string(number) +
               ".json";
    }
    // Counts whatever lies in the folder, kept copies and leftover temporary files too, so an
    // exact count also rules out strays. The folder must exist, or the iterator throws.
    std::size_t FilesInFolder() const {
        return std::distance(std::filesystem::directory_iterator(state->store.SaveDirectory()), {});
    }

    // Makes the folder first, as a test may call this before the game has written anything.
    void Put(const std::string& text) {
        VTUtils::CreateDirectory(state->store.SaveDirectory());
        VTUtils::SaveFiles(Path(), text);
    }

    /// Runs a pipeline on `input`; in it, `aes` is the save's cipher as the openssl command knows it.
    std::string Pipe(const std::string& input, const std::string& pipeline) {
        // ChildProcess takes a command but no input, so the text goes through a file that the
        // shell reads with cat.
        const std::string file = folder.Path() / "input";
        VTUtils::SaveFiles(file, input);
        // openssl wants the key and the iv in hex, hence od; the same hex serves as both. With -a
        // -A the encrypted side is base64 on a single line. pipefail makes a failure in an early
        // stage fail the whole shell, where bash would otherwise report the last stage alone.
        const std::string aes = R"sh(key=$(printf %s "$1" | od -An -tx1 | tr -d ' \n')
            aes() { openssl enc -aes-128-cbc -K $key -iv $key -a -A "$@"; }; set -o pipefail; )sh";
        // The word after the script becomes $0, so the key is $1 and the file $2, and neither has
        // to be quoted into the script's text.
        ChildProcess shell({"bash", "-c", aes + "cat \"$2\" | " + pipeline, "bash", MYRIAD_SAVE_KEY, file});
        // Waiting comes before Output, which would otherwise read a file that is still being
        // written.
        EXPECT_EQ(shell.Wait(), 0) << shell.Errors();
        return shell.Output();
    }
};

TEST_F(SaveFile, OpensWithStandardTools) {
    BuildLateSave(*state, {.items = 5});
    state->Save();
    const std::string file = VTUtils::ReadFiles(Path());
    // Takes the layers off from the outside in: the cipher, a second base64 inside it, then gzip.
    const std::string tree = Pipe(json::parse(file)["data"], "aes -d | openssl base64 -d -A | gzip -d");
    EXPECT_EQ(tree, state->Snapshot().ToJson());
    // Compared as text, so the names and order of the keys count too. The size is that of the
    // tree's JSON before it is packed, not of the data.
    EXPECT_THAT(file, testing::StartsWith(R"({"verson":138,"size":)" + std::to_string(tree.size()) +
                                          R"(,"isEncry":true,"data":")"));
}

TEST_F(SaveFile, LoadsFromStandardToolsAndUpgradesOlderSaves) {
    const std::string tree =
        R"({"version":90,"novel":[1],"saveGameBase":{"money":"123456789012345678901234567890"},
        "saveAchievement":{"mapLevelMax":35000},"saveSimGame":{"saveGameCultivation":{"chipS":2,"chipX":5}}})";
    // Packs in the reverse order of the test above. The wrapper has just size and data, so a load
    // must manage without the other two keys.
    Put(json{{"size", tree.size()}, {"data", Pipe(tree, "gzip | openssl base64 -A | aes")}}.dump());
    Restart();
    // Thirty digits do not fit a 64-bit integer, so this also shows that the money is never
    // narrowed on its way.
    EXPECT_EQ(state->money().ToString(), "123456789012345678901234567890");
    EXPECT_EQ(state->mapLevelMax(), 20000);
    // The old chipX count is emptied into the other one: 2 and 5 become 17 and 0, and 17 is 2 + 5
    // * 3.
    EXPECT_EQ(state->PetChip(), 17);
    EXPECT_EQ(state->PetChipX(), 0);
    // The old save names no role at all, yet the game has one to play with.
    EXPECT_EQ(state->listRoleData.size(), 1);
    state->Save();
    EXPECT_EQ(state->store.Load().tree.version, 138);
}

TEST_F(SaveFile, KeepsTheKeysOrderAndTypesThatPlayersSavesHave) {
    const std::string known = VTUtils::ReadFiles(SourceFolder() / "tests/state/every_record.json");
    LoadTree(known);
    // ordered_json keeps the keys in the file's order, where json would sort them. Parsing and
    // dumping drops just the layout, so a moved, renamed or retyped key makes the texts differ.
    EXPECT_EQ(state->Snapshot().ToJson(), nlohmann::ordered_json::parse(known).dump());
}

TEST_F(SaveFile, ADamagedFileIsKeptAndANewGameStarts) {
    // A number of 430 digits packs badly, which keeps data long enough for the character at index
    // 200 that is changed below.
    state->AddMoney(BigInteger::Pow(3, 900));
    state->Save();
    const json good = json::parse(VTUtils::ReadFiles(Path()));
    const auto with = [&](const char* key, json value) {
        json changed = good;
        changed[key] = value;
        return changed.dump();
    };
    std::string flipped = good["data"];
    // Picks a letter that differs from the present one, so the text is sure to change while it
    // stays valid base64. The damage shows up only once the data is unpacked.
    flipped[200] = flipped[200] == 'A' ? 'B' : 'A';
    DataSaveEncry wrongType;
    // Pack makes a sound wrapper around this tree, so the fault lies in the type of money alone.
    wrongType.Pack(R"({"saveGameBase":{"money":"lots"}})");

    using enum SaveStore::Status;
    // The first three texts are no wrapper at all; the others are well-formed wrappers whose data
    // or size cannot be used.
    const std::pair<std::string, SaveStore::Status> cases[] = {
        {"first damage", kBadWrapper},
        {"", kBadWrapper},
        {"null", kBadWrapper},
        {with("data", ""), kBadData},
        {with("data", "?!"), kBadData},
        {with("data", flipped), kBadData},
        {with("size", -1), kBadData},
        {with("size", (64 << 20) + 1), kBadData},
        {with("size", good["size"].get<int>() - 129), kBadData},
        {wrongType.ToJson(), kBadData},
    };
    // The cases share one folder, so the kept copies add up and their numbers follow the order of
    // the table.
    for (const auto& [text, status] : cases) {
        SCOPED_TRACE(text.substr(0, 60));
        Put(text);
        // Each Restart and Load may log, so the list is emptied to tie the one error below to this
        // Load.
        errors.clear();
        EXPECT_EQ(state->store.Load().status, status);
        EXPECT_EQ(errors.size(), 1);
        Restart();
        EXPECT_EQ(state->money(), 0);
        // Loading a damaged file leaves it where it is; it is moved aside by the first Save.
        EXPECT_EQ(VTUtils::ReadFiles(Path()), text);
        state->Save();
        EXPECT_EQ(state->store.Load().status, kLoaded);
    }
    for (std::size_t number = 1; number <= std::size(cases); ++number) {
        // Copy numbers run from 1 and the table from 0: the empty text, cases[1], must be in
        // save5-damaged-2.json.
        EXPECT_EQ(VTUtils::ReadFiles(Kept("damaged", number)), cases[number - 1].first);
    }
    // Ten kept copies and the current save make eleven files.
    EXPECT_EQ(FilesInFolder(), std::size(cases) + 1);
}

TEST_F(SaveFile, ANewerGamesSaveIsPlayedAndKeptBeforeTheFirstWrite) {
    std::vector<std::string> texts;
    for (const char* player : {"first", "second", "third"}) {
        DataSave tree;
        // One above the game's own version is the smallest that counts as newer.
        tree.version = GlobalRole::VersionBuild + 1;
        tree.userid = player;
        DataSaveEncry wrapper;
        wrapper.Save(tree);
        texts.push_back(wrapper.ToJson());
        Put(texts.back());
        Restart();
        EXPECT_EQ(state->dataSave.userid, player);
        state->Save();
        // The first Save moves the newer file aside. The second finds the game's own file and must
        // not keep that as well, which the file count at the end confirms.
        state->Save();
        // The save is written back under this game's version, with the player's data carried over
        // from the newer one.
        EXPECT_EQ(state->store.Load().tree.version, GlobalRole::VersionBuild);
        EXPECT_EQ(state->store.Load().tree.userid, player);
    }
    for (std::size_t number = 1; number <= texts.size(); ++number) {
        EXPECT_EQ(VTUtils::ReadFiles(Kept("newer", number)), texts[number - 1]);
    }
    EXPECT_EQ(FilesInFolder(), texts.size() + 1);
}

TEST_F(SaveFile, ASaveThatCannotBeKeptIsNotWrittenOver) {
    Put("damaged");
    tables->homeConfig.configGame.isTestAPK = true;
    Restart();
    state->Save();
    tables->homeConfig.configGame.isTestAPK = false;
    // In a test build, Save neither writes nor moves the damaged file.
    EXPECT_EQ(FilesInFolder(), 1);
    {
        // Here the old save cannot even be renamed, so the write must not be tried.
        const ReadOnlyFolder readOnly(state->store.SaveDirectory());
        state->Save();
    }
    {
        // Here the rename works and the write fails, so the old save has to be put back under its
        // own name.
        const FullDisk full;
        state->Save();
    }
    EXPECT_THAT(host.toasts, ElementsAre("存档失败：无法保留旧存档", "存档失败，存储空间不足"));
    // Two failed saves give two toasts but three errors, as the first error comes from the load in
    // Restart.
    EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be read"), HasSubstr("keep the old save"),
                                    HasSubstr("write the save")));
    EXPECT_EQ(VTUtils::ReadFiles(Path()), "damaged");
    EXPECT_EQ(FilesInFolder(), 1);
    // The same state tries again without a restart, so it must still know that the old file has to
    // be kept.
    state->Save();
    EXPECT_EQ(VTUtils::ReadFiles(Kept("damaged", 1)), "damaged");
    EXPECT_EQ(state->store.Load().status, SaveStore::Status::kLoaded);
}

// Players link the save into a synced folder; the game must go on writing there, and keep there what it
// cannot read.
TEST_F(SaveFile, ALinkedSaveStaysLinkedAndIsKeptBesideItsTarget) {
    namespace fs = std::filesystem;
    const fs::path synced = folder.Path() / "synced";
    fs::create_directories(synced);
    VTUtils::CreateDirectory(state->store.SaveDirectory());
    // The link is made before its target exists; the line below creates the file behind it.
    fs::create_symlink(synced / "mine.json", Path());
    VTUtils::SaveFiles(synced / "mine.json", "damaged");
    Restart();
    // The copy goes into the folder of the link's target, but its name starts with save5 as usual,
    // not with the target's own name.
    EXPECT_EQ(state->store.KeptFile(SaveStore::Kept::kDamaged), synced / "save5-damaged-1.json");
    state->AddMoney(7);
    {
        const FullDisk full;
        state->Save();
    }
    EXPECT_EQ(VTUtils::ReadFiles(synced / "mine.json"), "damaged") << "a failed write puts the old save back";
    EXPECT_FALSE(fs::exists(synced / "save5-damaged-1.json"));
    state->Save();
    state->AddMoney(7);
    state->Save();

    EXPECT_TRUE(fs::is_symlink(Path()));
    // The link still holds the same path, so writes went to the target and did not put a plain
    // file in the link's place.
    EXPECT_EQ(fs::read_symlink(Path()), synced / "mine.json");
    EXPECT_EQ(VTUtils::ReadFiles(synced / "save5-damaged-1.json"), "damaged");
    EXPECT_THAT(host.toasts, ElementsAre("存档失败，存储空间不足"));
    EXPECT_EQ(FilesInFolder(), 1);
    // The synced folder holds mine.json and the kept copy, while the save folder has nothing but
    // the link.
    EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), 2);
    Restart();
    EXPECT_EQ(state->money(), 14);

    // A start-over through the link that was cut short leaves it leading to no file, in a folder that stands;
    // a write that fails then is tried again.
    fs::remove(synced / "mine.json");
    // A link that leads nowhere is unreadable rather than missing, although opening it finds no
    // file.
    EXPECT_EQ(state->store.Load().status, SaveStore::Status::kUnreadable);
    Restart();
    state->AddMoney(3);
    {
        const FullDisk full;
        state->Save();
    }
    state->Save();
    EXPECT_EQ(fs::read_symlink(Path()), synced / "mine.json");
    // mine.json is back beside the earlier kept copy. There was no old file to keep this time, so
    // no second copy appears.
    EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), 2);
    Restart();
    // The lost file held 14; the new game counts from 0 and has just the 3 that were added.
    EXPECT_EQ(state->money(), 3);
}

// An unmounted folder, a pipe or a device is no missing save, and must not be taken for one: the first write
// would replace what the player still has. Nothing is read from it, nor waited for.
TEST_F(SaveFile, ANameThatLeadsToNoPlainFileIsUnreadableAndKeptAsItIs) {
    namespace fs = std::filesystem;
    VTUtils::CreateDirectory(state->store.SaveDirectory());
    // The kept names stay in the folder from one kind to the next, so number must rise with them.
    for (std::size_t number = 1; const auto& [kind, what] : kOddNames) {
        SCOPED_TRACE(what);
        MakeOddName(Path(), kind);
        // symlink_status looks at the name itself and does not follow it, so a link is compared as
        // a link.
        const fs::file_type type = fs::symlink_status(Path()).type();
        EXPECT_FALSE(state->store.IsMissing());
        EXPECT_EQ(state->store.Load().status, SaveStore::Status::kUnreadable);
        Restart();
        state->Save();
        EXPECT_EQ(fs::symlink_status(Kept("damaged", number)).type(), type) << "the name itself is kept";
        EXPECT_EQ(state->store.Load().status, SaveStore::Status::kLoaded);
        // Clears the fresh save away so that the next odd name can take its place.
        fs::remove(Path());
        ++number;
    }
}

TEST_F(SaveFile, AHugeFileIsDamagedAndNotRead) {
    VTUtils::CreateDirectory(state->store.SaveDirectory());
    // One byte above the limit is the smallest size that must be refused.
    MakeHugeFile(Path(), DataSaveEncry::kMaxFileSize + 1);
    EXPECT_EQ(state->store.Load().status, SaveStore::Status::kTooLarge);
    EXPECT_EQ(state->store.Load().MustKeep(), SaveStore::Kept::kDamaged);
    // This length no longer fits a signed 32-bit integer, so a size narrowed on the way would
    // show.
    std::filesystem::resize_file(Path(), 4'000'000'000);
    Restart();
    state->Save();
    // The copy has its full length: the file was moved aside whole even though it is too large to
    // be read.
    EXPECT_EQ(std::filesystem::file_size(Kept("damaged", 1)), 4'000'000'000);
    EXPECT_EQ(state->store.Load().status, SaveStore::Status::kLoaded);
}

// A 64 MiB string without its end cost half a gigabyte to refuse, and wrote the whole of it to the log at
// every read.
TEST_F(SaveFile, ADamagedFileAsLargeAsAllowedIsRefusedInLittleMemoryAndOneShortLine) {
    constexpr std::size_t kBound = DataSaveEncry::kMaxFileSize;
    // As large as may be read, of `unit` over and over between `start` and `end`.
    const auto filled = [](std::string_view start, std::string_view unit, std::string_view end) {
        std::string body(unit);
        // Rounds the room down to whole units, so a unit is never cut in two: with "0," and 101
        // bytes free, the body takes 100.
        const std::size_t room = (kBound - start.size() - end.size()) / unit.size() * unit.size();
        while (body.size() < room) body += body;
        // Doubling overshoots the room; as the room is a multiple of the unit, the cut falls
        // between two units.
        body.resize(room);
        return std::string(start) + body + std::string(end);
    };
    // Nearly all faults sit at the very end, so a parser has taken in the whole body before it
    // meets them. The run of "[" instead nests ever deeper, and the last text is valid JSON whose
    // data is an array, not a string.
    const std::string texts[] = {
        filled(R"({"data":")", "A", ""),
        filled(R"({"data":")", "A", "\x01\"}"),
        filled(R"({"data":")", "A", "\\q\"}"),
        filled(R"({"data":")", "A", "\\udc00\"}"),
        filled(R"({"data":")", "A", "\xC0\x80\"}"),
        filled(R"({"size":)", "1", "e}"),
        filled("", "[", ""),
        filled(R"({"data":[)", "0,", "0]}"),
    };
    for (const std::string& text : texts) {
        // The texts begin much alike, so the trace shows their last eight characters.
        SCOPED_TRACE(text.substr(text.size() - 8));
        Put(text);
        errors.clear();
        SaveStore::Status status{};
        {
            // The bound is on top of what the process holds already, so the texts above do not
            // count. It ends with this block, before the checks need memory of their own.
            const BoundedMemory bound(4 * kBound);
            status = state->store.Load().status;
        }
        EXPECT_EQ(status, SaveStore::Status::kBadWrapper);
        // An ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(errors.size(), 1);
        EXPECT_LE(errors.front().size(), 400);
        // A load that ran out of memory could be refused with the same status; the name of
        // std::bad_alloc in the log would give it away.
        EXPECT_THAT(errors.front(), Not(HasSubstr("alloc")));
    }
}

// A save's text could set the terminal's title or colours through the line that quoted it.
TEST_F(SaveFile, AFaultInTheSavedTextIsLoggedWithItsControlCharactersEscaped) {
    DataSaveEncry wrapper;
    // In the raw string the escapes are plain text; parsing the tree turns them into the real
    // control characters.
    wrapper.Pack(R"({"saveGameBase":{"money":"\u001b]0;title\u0007"}})");
    Put(wrapper.ToJson());
    EXPECT_EQ(state->store.Load().status, SaveStore::Status::kBadData);
    ASSERT_EQ(errors.size(), 1);
    // The line names the field by its path and shows the two characters as \x1b and \x07, four
    // visible characters each.
    EXPECT_THAT(errors.front(), HasSubstr(R"(saveGameBase.money: not an integer: "\x1b]0;title\x07")"));
}

// The name that the notice gives is found at once, even where no name can be looked at.
TEST_F(SaveFile, AFolderThatCannotBeSearchedStillNamesTheFirstKeptCopy) {
    Put("damaged");
    const UnsearchableFolder hidden(state->store.SaveDirectory());
    const std::optional<SaveStore::Kept> kind = state->store.Load().MustKeep();
    // Stops the test if nothing is to be kept, since the optional is dereferenced next.
    ASSERT_EQ(kind, SaveStore::Kept::kDamaged);
    EXPECT_EQ(state->store.KeptFile(*kind), Kept("damaged", 1));
}

// Every failure read "check the storage", which sent a player with room to spare looking in the wrong place.
TEST_F(SaveFile, AFailedWriteSaysWhyAndTheNextOneWorks) {
    namespace fs = std::filesystem;
    state->AddMoney(5);
    state->Save();
    const std::string old = VTUtils::ReadFiles(Path());
    // Folders where the temporary files go, which no one can clear away.
    const auto inTheWay = [this] {
        // A folder with something in it can be neither opened for writing nor removed like a file,
        // so it blocks the temporary name.
        for (const std::string& file : {Path(), state->store.SaveFileAD()})
            fs::create_directories(file + ".tmp/x");
        // A shared_ptr runs its deleter even for a null pointer, so the folders go when the guard
        // is released.
        return std::shared_ptr<void>(nullptr, [this](void*) {
            for (const std::string& file : {Path(), state->store.SaveFileAD()}) fs::remove_all(file + ".tmp");
        });
    };
    // The table holds functions, not faults, so that a fault begins in its own turn and ends with
    // it. shared_ptr<void> lets the different types share a table and still destroys each as what
    // it is.
    const std::pair<std::function<std::shared_ptr<void>()>, const char*> faults[] = {
        {[] { return std::make_shared<FullDisk>(0); }, "存档失败，存储空间不足"},
        {[this] { return std::make_shared<ReadOnlyFolder>(state->store.SaveDirectory()); },
         "存档失败，存档文件夹无法写入"},
        {inTheWay, "存档失败，请检查存档文件"},
    };
    for (const auto& [fault, toast] : faults) {
        SCOPED_TRACE(toast);
        state->AddMoney(5);
        {
            const std::shared_ptr<void> broken = fault();
            state->Save();
            state->SaveADFree("key");
        }
        // Takes the toasts and leaves the list empty for the next fault; the save and the key fail
        // with the same words.
        EXPECT_THAT(std::exchange(host.toasts, {}), ElementsAre(toast, toast));
        // From the second fault on, the save tries the key that is still owed.
        EXPECT_THAT(std::exchange(errors, {}),
                    testing::IsSupersetOf({HasSubstr("write the save"), HasSubstr("write the ad-free key")}));
        EXPECT_EQ(VTUtils::ReadFiles(Path()), old);
    }
    state->Save();
    Restart();
    // 5 at the start and 5 in each of three turns: what was earned while saves failed stayed in
    // memory and was written at last.
    EXPECT_EQ(state->money(), 20);
    EXPECT_TRUE(state->isFreeLookAD());
    // The save and the key, with no temporary file beside them.
    EXPECT_EQ(FilesInFolder(), 2);
}

// The key was taken as delivered, and the next start played with videos again.
TEST_F(SaveFile, AnAdFreeKeyThatCouldNotBeWrittenIsWrittenByTheFirstSaveThatCan) {
    {
        const FullDisk full(0);
        state->SaveADFree("key");
        state->Save();
    }
    EXPECT_THAT(std::exchange(host.toasts, {}),
                ElementsAre("存档失败，存储空间不足", "存档失败，存储空间不足"));
    EXPECT_EQ(state->store.ReadADFreeKey(), "");
    // SaveADFree is not called again; Save by itself writes the key that is still owed.
    state->Save();
    EXPECT_THAT(host.toasts, IsEmpty());
    Restart();
    EXPECT_TRUE(state->isFreeLookAD());
}

// The folder took every new file, and only its sync failed; the player was told that the save was lost.
TEST_F(SaveFile, AFolderThatCanBeWrittenButNotListedTakesEverySaveWithoutAToast) {
    Put("damaged");
    Restart();
    // Drops the error about the damaged file, so the list below holds sync failures alone.
    errors.clear();
    {
        const UnlistableFolder unlistable(state->store.SaveDirectory());
        state->AddMoney(5);
        state->Save();
        state->SaveADFree("key");
        state->AddMoney(5);
        state->Save();
    }
    EXPECT_THAT(host.toasts, IsEmpty());
    EXPECT_THAT(errors, testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("Cannot sync"))));
    EXPECT_EQ(VTUtils::ReadFiles(Kept("damaged", 1)), "damaged");
    Restart();
    // Both additions of 5 reached the disk, although the folder could not be synced after either.
    EXPECT_EQ(state->money(), 10);
    EXPECT_TRUE(state->isFreeLookAD());
}

// An immutable save was reported as a folder that could not be written, which sent the player to the folder.
TEST_F(SaveFile, ASaveFileThatMayNotBeReplacedIsToldApartFromItsFolder) {
    state->AddMoney(5);
    state->Save();
    // The key's file must exist before it can be made immutable below.
    state->SaveADFree("key");
    const std::string old = VTUtils::ReadFiles(Path());
    {
        const ImmutableFile save(Path()), key(state->store.SaveFileAD());
        if (!save.Made()) GTEST_SKIP() << "the file system has no immutable files";
        state->AddMoney(5);
        state->Save();
        state->SaveADFree("another key");
    }
    EXPECT_THAT(host.toasts, ElementsAre("存档失败，存档文件无法写入", "存档失败，存档文件无法写入"));
    EXPECT_EQ(VTUtils::ReadFiles(Path()), old);
    state->Save();
    Restart();
    // The second 5 was refused on disk but kept in memory, and the Save after the block wrote it.
    EXPECT_EQ(state->money(), 10);
    EXPECT_EQ(FilesInFolder(), 2);
}

// A synced folder puts another device's save, or a newer version's, in place while the game runs; the next
// write lost its progress. It is kept beside, under its own name, and the game's goes on where it was.
TEST_F(SaveFile, ASaveThatAnotherCopyPutInPlaceIsKeptAndNamedOnce) {
    namespace fs = std::filesystem;
    const fs::path synced = folder.Path() / "synced";
    fs::create_directories(synced);
    VTUtils::CreateDirectory(state->store.SaveDirectory());
    const std::string other = "存档文件已被其他设备或程序替换，<br>替换来的存档已改名保留为<br>";
    const std::string newer = "存档文件已被新版本的游戏替换，<br>新版本的存档已改名保留为<br>";
    struct Case {
        bool linked;
        std::int64_t version;
        std::string kept, toast;
    };
    // A save of the same version is kept as "other", a higher one as "newer". The toast gives the
    // bare name inside the save folder and the full path behind a link, where the player would not
    // look.
    const Case cases[] = {
        {false, GlobalRole::VersionBuild, Kept("other", 1), other + "save5-other-1.json"},
        {false, GlobalRole::VersionBuild + 1, Kept("newer", 1), newer + "save5-newer-1.json"},
        {true, GlobalRole::VersionBuild, synced / "save5-other-1.json",
         other + (synced / "save5-other-1.json").string()},
        {true, GlobalRole::VersionBuild + 1, synced / "save5-newer-1.json",
         newer + (synced / "save5-newer-1.json").string()},
    };
    for (const auto& [linked, version, kept, toast] : cases) {
        SCOPED_TRACE(kept);
        const fs::path file = linked ? synced / "mine.json" : fs::path(Path());
        // Removes the link itself and not its target, so the next case starts with a free name.
        fs::remove(Path());
        if (linked) fs::create_symlink(file, Path());
        VTUtils::SaveFiles(file, SaveText(GlobalRole::VersionBuild, "this device"));
        Restart();
        state->AddMoney(7);
        state->Save();
        const std::string theirs = SaveText(version, "another device");
        // Written behind the running game's back, after its own save, so the file is no longer the
        // one the game left there.
        VTUtils::SaveFiles(file, theirs);
        state->AddMoney(1);
        state->Save();

        EXPECT_EQ(VTUtils::ReadFiles(kept), theirs);
        EXPECT_THAT(std::exchange(host.toasts, {}), ElementsAre(toast));
        // A new SaveStore reads the disk afresh: the file in place is this game's progress, not
        // the other device's.
        EXPECT_EQ(SaveStore(folder.Path()).Load().tree.ToJson(), state->Snapshot().ToJson());
        EXPECT_EQ(linked, fs::is_symlink(Path()));
        state->Save();
        EXPECT_THAT(host.toasts, IsEmpty()) << "what is kept is kept once";
        fs::remove(kept);
        EXPECT_EQ(FilesInFolder(), 1);
        // linked counts as 1 or 0: mine.json alone, or nothing. This needs the unlinked cases to
        // come first, as mine.json stays there from then on.
        EXPECT_EQ(std::distance(fs::directory_iterator(synced), {}), linked);
    }
    // A game that found no save, and a synced folder that brings one before the first write.
    fs::remove(Path());
    Restart();
    VTUtils::SaveFiles(Path(), SaveText(GlobalRole::VersionBuild, "another device"));
    state->Save();
    // The loop removed its copies, so the numbering is back at 1.
    EXPECT_EQ(VTUtils::ReadFiles(Kept("other", 1)), SaveText(GlobalRole::VersionBuild, "another device"));
    EXPECT_THAT(host.toasts, ElementsAre(other + "save5-other-1.json"));
}

// Only another copy's save is kept: never the game's own, nor the same text put back, touched, or gone.
TEST_F(SaveFile, TheGamesOwnSaveIsNeverTakenForAnothers) {
    namespace fs = std::filesystem;
    for (int save = 1; save <= 20; ++save) {
        state->AddMoney(1);
        state->Save();
        // Restarting after every fifth save tests both a file that this state wrote and one that
        // it loaded.
        if (save % 5 == 0) Restart();
    }
    // The same text written anew changes the file's time but not its content.
    VTUtils::SaveFiles(Path(), VTUtils::ReadFiles(Path()));
    state->Save();
    fs::last_write_time(Path(), fs::last_write_time(Path()) - std::chrono::hours(1));
    state->Save();
    fs::remove(Path());
    state->Save();
    EXPECT_THAT(host.toasts, IsEmpty());
    EXPECT_EQ(FilesInFolder(), 1);
    Restart();
    EXPECT_EQ(state->money(), 20);
}

TEST_F(SaveFile, IsNotWrittenWhileLockedOrInATestBuild) {
    state->lockSave = true;
    state->Save();
    // Unlocks first, so that the second Save is stopped by the test build alone.
    state->lockSave = false;
    tables->homeConfig.configGame.isTestAPK = true;
    state->Save();
    EXPECT_EQ(state->store.Load().status, SaveStore::Status::kMissing);
}

TEST_F(SaveFile, DeletingLeavesAFreshRecordButKeepsTheAdFreeKey) {
    EXPECT_FALSE(state->isFreeLookAD());
    state->SaveADFree("key");
    BuildLateSave(*state, {.items = 2});
    state->initRoleBuff(LateSaveOptions().time);
    // Holds the role and the card across the reset, to show that they can be used after the state
    // has dropped them.
    const RoleDataPtr fighter = state->Captain();
    const RoleCollectionPtr card = state->FindRoleCollection("sun");

    state->ResetData();
    // The battle and open screens may still use what they hold.
    fighter->OneAttacking();
    EXPECT_EQ(fighter->PowerLevel(), 1000);
    // The card held from before now says that it is not owned, while the fighter keeps its power
    // level.
    EXPECT_FALSE(card->isExist());
    EXPECT_THAT(state->listRoleBuffs, IsEmpty());
    EXPECT_THAT(state->gameRolePackage.trees, IsEmpty());
    EXPECT_EQ(state->FindRoleEvolution("power"), nullptr);
    EXPECT_EQ(host.resets, 1);

    state->Save();
    EXPECT_EQ(state->store.Load().tree.ToJson(), DataSave().ToJson());
    Restart();
    // The key has a file of its own, apart from the save, so it outlives the reset and the
    // restart.
    EXPECT_TRUE(state->isFreeLookAD());
    EXPECT_EQ(state->saveAchievement().TotalRole, 1);
}

TEST_F(SaveFile, AUserIdIsMadeOnce) {
    state->dataSave.CheckUserID();
    const std::string id = state->dataSave.userid;
    // MatchesRegex needs the whole string to match, so an id that is longer than 32 digits fails
    // too.
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
    state->dataSave.CheckUserID();
    EXPECT_EQ(state->dataSave.userid, id);
}

// The same fixture on ShippedTables in place of its default tables.
class ShippedSave : public StateFixture {
protected:
    ShippedSave() : StateFixture(ShippedTables()) {}
};

TEST_F(ShippedSave, ALateGameSurvivesARestartUnchanged) {
    BuildLateSave(*state);
    // Calculate runs before the snapshot, so that the tree and the power are both taken from
    // settled values.
    state->Calculate();
    const std::string tree = state->Snapshot().ToJson();
    const BigInteger power = state->TotalRolePower();
    state->Save();
    Restart();
    EXPECT_EQ(state->Snapshot().ToJson(), tree);
    EXPECT_EQ(state->TotalRolePower(), power);
    // The running count must agree with a full recount after loading.
    EXPECT_EQ(state->CountsOwnCollection, state->CountsCollection());
    // Guards against an empty late game, for which the comparisons above would prove little.
    EXPECT_GT(state->roleAchievement.CountsOwnAchievement(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

}  // namespace
}  // namespace myriad
