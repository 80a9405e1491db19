#pragma once

#include "state/save/data_save.h"

namespace myriad {

/// The save and the ad-free key on disk.
class SaveStore {
public:
    enum class Status { kLoaded, kMissing, kBadWrapper, kBadData };

    struct Loaded {
        Status status;
        DataSave tree;  ///< Fresh unless the status is `kLoaded`.
    };

    explicit SaveStore(std::string dataFolder) : folder(std::move(dataFolder)) {}

    std::string SaveDirectory() const { return folder + "/QLSaveFiles"; }
    std::string SaveFile() const { return SaveDirectory() + "/save5.json"; }
    std::string SaveFileAD() const { return SaveDirectory() + "/ad.json"; }

    /// Only reads; it neither throws nor moves a damaged file.
    Loaded Load() const;
    /// Keeps the present save as save5.json.bad, and an older file of that name under a number. Should
    /// that fail, `Write` tries again and refuses to write until it has worked.
    void SetAside();
    /// False, and logged, when the file could not be written; the old one is then still there.
    bool Write(const DataSave& tree);

    /// Empty without a key.
    std::string ReadADFreeKey() const;
    bool WriteADFreeKey(const std::string& key) const;

private:
    std::string folder;
    bool mustSetAside = false;
};

}  // namespace myriad
