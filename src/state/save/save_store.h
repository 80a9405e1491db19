#pragma once

#include <optional>

#include "state/save/data_save.h"

namespace myriad {

/// The save and the ad-free key on disk.
class SaveStore {
public:
    enum class Status { kLoaded, kMissing, kBadWrapper, kBadData };
    /// A save that is written over is first kept beside the new one, under a name that says which it was.
    enum class Kept { kDamaged, kNewer };
    enum class Written { kDone, kNotKept, kFailed };

    struct Loaded {
        Status status;
        DataSave tree;  ///< Fresh unless the status is `kLoaded`.

        /// How the file must be kept before it is written over: it could not be read, or a newer game
        /// wrote it. None when it may simply be replaced.
        std::optional<Kept> MustKeep() const;
    };

    explicit SaveStore(std::string dataFolder) : folder(std::move(dataFolder)) {}

    std::string SaveDirectory() const { return folder + "/QLSaveFiles"; }
    std::string SaveFile() const { return SaveDirectory() + "/save5.json"; }
    std::string SaveFileAD() const { return SaveDirectory() + "/ad.json"; }
    /// save5-damaged-N.json or save5-newer-N.json, with the smallest N that no file has yet.
    std::string KeptFile(Kept kind) const;

    /// Only reads; it neither throws nor moves a damaged file.
    Loaded Load() const;
    /// Has the next `Write` first move the present save to `KeptFile`; none lets it replace the save.
    void KeepBeforeWriting(std::optional<Kept> kind) { keep = kind; }
    /// Anything but `kDone` is logged and leaves the old file as it was, to be kept by the next `Write`.
    [[nodiscard]] Written Write(const DataSave& tree);

    /// Empty without a key.
    std::string ReadADFreeKey() const;
    bool WriteADFreeKey(const std::string& key) const;

private:
    std::string KeptFile(Kept kind, int number) const;
    /// Where the present save went; none when there is none.
    std::optional<std::string> KeepPresentSave(Kept kind) const;

    std::string folder;
    std::optional<Kept> keep;
};

}  // namespace myriad
