#include "state/save/save_store.h"

#include <filesystem>
#include <utility>

#include "engine/core/log.h"
#include "foundation/vt_utils.h"
#include "state/save/data_save_encry.h"

namespace myriad {
namespace {

/// Runs `action`; logs its failure and says whether it worked.
template <class Action>
bool Attempt(std::string_view what, Action action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        LogError("Cannot {}: {}", what, error.what());
        return false;
    }
}

/// A dangling link counts, and so does a name that cannot be looked at: nothing is written over it.
bool Exists(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

/// Only what is seen to stand there, a dangling link included: a folder that cannot be searched hides no end
/// of taken names.
bool IsSeen(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::symlink_status(path, error).type();
    return !error && type != fs::file_type::not_found;
}

}  // namespace

std::optional<SaveStore::Kept> SaveStore::Loaded::MustKeep() const {
    if (status == Status::kBadWrapper || status == Status::kBadData) return Kept::kDamaged;
    if (status == Status::kLoaded && tree.version > kVersionBuild) return Kept::kNewer;
    return std::nullopt;
}

std::string SaveStore::KeptFile(Kept kind) const {
    int number = 1;
    while (IsSeen(KeptFile(kind, number))) ++number;
    return KeptFile(kind, number);
}

std::string SaveStore::KeptFile(Kept kind, int number) const {
    const char* what = kind == Kept::kDamaged ? "damaged" : "newer";
    return SaveDirectory() + "/save5-" + what + "-" + std::to_string(number) + ".json";
}

SaveStore::Loaded SaveStore::Load() const {
    // A file that may exist but cannot be examined is not missing.
    std::error_code error;
    if (!std::filesystem::exists(SaveFile(), error) && !error) return {Status::kMissing};
    std::optional<DataSaveEncry> wrapper;
    Attempt("read the save", [&] { wrapper = DataSaveEncry::ReadString(VTUtils::ReadFiles(SaveFile())); });
    if (!wrapper) return {Status::kBadWrapper};
    std::optional<DataSave> tree = wrapper->Read();
    if (!tree) return {Status::kBadData};
    return {Status::kLoaded, std::move(*tree)};
}

/// Renaming needs no room on the disk, which a copy would, and leaves no half of the file anywhere.
std::optional<std::string> SaveStore::KeepPresentSave(Kept kind) const {
    if (!Exists(SaveFile())) return std::nullopt;
    for (int number = 1;; ++number) {
        if (std::string kept = KeptFile(kind, number); VTUtils::MoveFile(SaveFile(), kept)) return kept;
    }
}

SaveStore::Written SaveStore::Write(const DataSave& tree) {
    std::string text;
    const auto encode = [&] {
        DataSaveEncry wrapper;
        wrapper.Save(tree);
        if (wrapper.size > DataSaveEncry::kMaxSize) throw std::length_error("it could not be read again");
        text = wrapper.ToJson();
    };
    if (!Attempt("write the save", encode)) return Written::kFailed;
    std::optional<std::string> kept;
    if (keep && !Attempt("keep the old save", [&] { kept = KeepPresentSave(*keep); })) {
        return Written::kNotKept;
    }
    const std::optional<Kept> kind = std::exchange(keep, std::nullopt);
    const bool written = Attempt("write the save", [&] {
        VTUtils::CreateDirectory(SaveDirectory());
        VTUtils::SaveFiles(SaveFile(), text);
    });
    if (written) return Written::kDone;
    // The old save goes back to its place, to be kept the next time; unless the new one got there after all.
    bool putBack = false;
    if (kept) Attempt("put the old save back", [&] { putBack = VTUtils::MoveFile(*kept, SaveFile()); });
    if (putBack) keep = kind;
    return Written::kFailed;
}

std::string SaveStore::ReadADFreeKey() const {
    std::string key;
    Attempt("read the ad-free key", [&] {
        if (VTUtils::isFileExist(SaveFileAD())) key = VTUtils::ReadFiles(SaveFileAD());
    });
    return key;
}

bool SaveStore::WriteADFreeKey(const std::string& key) const {
    return Attempt("write the ad-free key", [&] {
        VTUtils::CreateDirectory(SaveDirectory());
        VTUtils::SaveFiles(SaveFileAD(), key);
    });
}

}  // namespace myriad
