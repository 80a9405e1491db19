#include "state/save/save_store.h"

#include <filesystem>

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

/// Renaming needs no room on the disk, which a copy would.
void MoveAside(const std::string& file) {
    namespace fs = std::filesystem;
    if (!fs::exists(file)) return;
    const std::string kept = file + ".bad";
    if (fs::exists(kept)) {
        int number = 1;
        while (fs::exists(kept + std::to_string(number))) ++number;
        fs::rename(kept, kept + std::to_string(number));
    }
    fs::rename(file, kept);
}

}  // namespace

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

void SaveStore::SetAside() {
    mustSetAside = !Attempt("keep the old save", [&] { MoveAside(SaveFile()); });
}

bool SaveStore::Write(const DataSave& tree) {
    if (mustSetAside) SetAside();
    return !mustSetAside && Attempt("write the save", [&] {
        DataSaveEncry wrapper;
        wrapper.Save(tree);
        if (wrapper.size > DataSaveEncry::kMaxSize) throw std::length_error("it could not be read again");
        VTUtils::CreateDirectory(SaveDirectory());
        VTUtils::SaveFiles(SaveFile(), wrapper.ToJson());
    });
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
