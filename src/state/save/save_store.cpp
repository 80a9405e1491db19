#include "state/save/save_store.h"

#include <filesystem>
#include <utility>

#include "engine/core/escape_controls.h"
#include "engine/core/log.h"
#include "foundation/files/locked_file_error.h"
#include "foundation/vt_utils.h"
#include "state/save/data_save_encry.h"

namespace myriad {
namespace {

using Written = SaveStore::Written;

/// What kind of failure the system reported.
Written FailureOf(const std::system_error& error) {
    if (dynamic_cast<const LockedFileError*>(&error)) return Written::kFileLocked;
    const std::error_condition why = error.code().default_error_condition();
    const auto is = [&](int error) { return why == std::error_condition(error, std::generic_category()); };
    if (is(ENOSPC) || is(EDQUOT) || is(EFBIG)) return Written::kNoRoom;
    if (is(EACCES) || is(EPERM) || is(EROFS)) return Written::kLocked;
    return Written::kFailed;
}

/// Runs `action`; logs its failure and says what kind it was, or `kDone`.
template <class Action>
Written Attempt(std::string_view what, Action action) {
    try {
        action();
        return Written::kDone;
    } catch (const std::system_error& error) {
        LogError("Cannot {}: {}", what, EscapeControls(error.what()));
        return FailureOf(error);
    } catch (const std::exception& error) {
        LogError("Cannot {}: {}", what, EscapeControls(error.what()));
        return Written::kFailed;
    }
}

/// Only what is seen to stand there, a dangling link included: a folder that cannot be searched hides no end
/// of taken names.
bool IsSeen(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    return !error && type != fs::file_type::not_found;
}

/// Tells texts apart for as long as this process runs.
std::size_t Digest(std::string_view text) { return std::hash<std::string_view>()(text); }

/// The record tree that a save file's text holds, or what keeps it from holding one.
SaveStore::Loaded Parse(const std::string& text) {
    using Status = SaveStore::Status;
    std::optional<DataSaveEncry> wrapper = DataSaveEncry::ReadString(text);
    if (!wrapper) return {Status::kBadWrapper};
    std::optional<DataSave> tree = wrapper->Read();
    if (!tree) return {Status::kBadData};
    return {Status::kLoaded, std::move(*tree)};
}

}  // namespace

std::optional<SaveStore::Kept> SaveStore::Loaded::MustKeep() const {
    if (status == Status::kMissing) return std::nullopt;
    if (status != Status::kLoaded) return Kept::kDamaged;
    if (tree.version > kVersionBuild) return Kept::kNewer;
    return std::nullopt;
}

bool SaveStore::IsMissing() const {
    // A name that may stand there but cannot be looked at is not missing.
    std::error_code error;
    return std::filesystem::symlink_status(SaveFile(), error).type() == std::filesystem::file_type::not_found;
}

std::string SaveStore::MissingTarget() const { return VTUtils::MissingLinkedFile(SaveFile()); }

std::string SaveStore::KeptSource() const { return VTUtils::LinkedFile(SaveFile()); }

std::string SaveStore::KeptFile(Kept kind) const {
    int number = 1;
    while (IsSeen(KeptFile(kind, number))) ++number;
    return KeptFile(kind, number);
}

std::string SaveStore::KeptFile(Kept kind, int number) const {
    const char* what = kind == Kept::kDamaged ? "damaged" : kind == Kept::kNewer ? "newer" : "other";
    const std::string folder = std::filesystem::path(KeptSource()).parent_path();
    return folder + "/save5-" + what + "-" + std::to_string(number) + ".json";
}

std::string SaveStore::ShownName(const std::string& file) const {
    const std::filesystem::path path(file);
    std::error_code unknown;
    return std::filesystem::equivalent(path.parent_path(), SaveDirectory(), unknown)
               ? path.filename().string()
               : PlainPath(file);
}

std::string SaveStore::PlainPath(const std::string& file) {
    const std::filesystem::path path(file);
    std::error_code unknown;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(path.parent_path(), unknown);
    return unknown ? path.lexically_normal().string() : (folder / path.filename()).string();
}

SaveStore::Loaded SaveStore::Load() const {
    seen = {};
    if (IsMissing()) return {Status::kMissing};
    LogInfo("Reading the save");
    const std::optional<FileStamp> before = StampOf(SaveFile());
    std::string text;
    try {
        text = VTUtils::ReadFiles(SaveFile(), DataSaveEncry::kMaxFileSize);
    } catch (const std::system_error& error) {
        LogError("Cannot read the save: {}", EscapeControls(error.what()));
        seen.stamp = before;
        return {error.code() == std::errc::file_too_large ? Status::kTooLarge : Status::kUnreadable};
    }
    // A file that was replaced while it was read is known by its text alone.
    if (StampOf(SaveFile()) == before) seen.stamp = before;
    seen.digest = Digest(text);
    return Parse(text);
}

std::optional<SaveStore::Kept> SaveStore::PutThereByAnother() const {
    const std::optional<FileStamp> now = StampOf(SaveFile());
    if (!now || now == seen.stamp) return std::nullopt;
    std::string text;
    try {
        text = VTUtils::ReadFiles(SaveFile(), DataSaveEncry::kMaxFileSize);
    } catch (const std::system_error& error) {
        LogError("Cannot read the save that took this one's place: {}", EscapeControls(error.what()));
        return Kept::kOther;
    }
    // The same text under another stamp: a copy of this run's own save, brought back or touched.
    if (seen.digest == Digest(text)) return std::nullopt;
    return Parse(text).MustKeep() == Kept::kNewer ? Kept::kNewer : Kept::kOther;
}

const SaveStore::Loaded& SaveStore::LoadAndHold() { return held.emplace(Load()); }

SaveStore::Loaded SaveStore::TakeHeld() {
    if (!held) return Load();
    Loaded loaded = std::move(*held);
    held.reset();
    return loaded;
}

/// Renaming needs no room on the disk, which a copy would, and leaves no half of the file anywhere. It cannot
/// leave the file's own file system, which is why a linked save is kept beside its target.
std::optional<SaveStore::Moved> SaveStore::KeepPresentSave(Kept kind) const {
    if (IsMissing()) return std::nullopt;
    const std::string source = KeptSource();
    for (int number = 1;; ++number) {
        if (std::string kept = KeptFile(kind, number); VTUtils::MoveFile(source, kept))
            return Moved{source, kept};
    }
}

SaveStore::Written SaveStore::Write(const DataSave& tree) {
    held.reset();
    std::string text;
    const auto encode = [&] {
        DataSaveEncry wrapper;
        wrapper.Save(tree);
        if (wrapper.size > DataSaveEncry::kMaxSize) throw std::length_error("it could not be read again");
        text = wrapper.ToJson();
        if (text.size() > DataSaveEncry::kMaxFileSize) throw std::length_error("it could not be read again");
    };
    keptAside.reset();
    if (Attempt("write the save", encode) != Written::kDone) return Written::kFailed;
    // What this run meant to keep has left the name already, for the save that took its place.
    const std::optional<Kept> other = PutThereByAnother();
    if (other) keep = other;
    // A link to where no save is yet, in a folder that stands, has nothing to keep: a start-over that was
    // cut short between keeping the old save and writing the new one leaves just that. The link stays, and
    // the new save goes where it leads.
    std::string destination = keep ? MissingTarget() : std::string();
    std::optional<Moved> kept;
    if (keep && destination.empty() &&
        Attempt("keep the old save", [&] { kept = KeepPresentSave(*keep); }) != Written::kDone) {
        return Written::kNotKept;
    }
    const std::optional<Kept> kind = std::exchange(keep, std::nullopt);
    // A linked save that was kept has left its link leading nowhere for the moment: the new one goes where
    // the old one was.
    if (kept) destination = kept->from;
    if (destination.empty()) destination = SaveFile();
    FileStamp stamp;
    const Written written = Attempt("write the save", [&] {
        VTUtils::CreateDirectory(SaveDirectory());
        stamp = VTUtils::SaveFiles(destination, text);
    });
    if (written == Written::kDone) {
        seen = {stamp, Digest(text)};
        if (other && kept) keptAside = KeptAside{*other, kept->to};
        return written;
    }
    // The old save goes back to its place, to be kept the next time; unless the new one got there after all.
    // With nothing kept, the next write tries the same again.
    bool putBack = !kept;
    if (kept) Attempt("put the old save back", [&] { putBack = VTUtils::MoveFile(kept->to, kept->from); });
    if (putBack) keep = kind;
    return written;
}

std::string SaveStore::ReadADFreeKey() const {
    std::string key;
    Attempt("read the ad-free key", [&] {
        if (VTUtils::isFileExist(SaveFileAD())) key = VTUtils::ReadFiles(SaveFileAD());
    });
    return key;
}

SaveStore::Written SaveStore::WriteADFreeKey(const std::string& key) const {
    return Attempt("write the ad-free key", [&] {
        VTUtils::CreateDirectory(SaveDirectory());
        VTUtils::SaveFiles(SaveFileAD(), key);
    });
}

}  // namespace myriad
