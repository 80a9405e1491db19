#pragma once

#include <optional>

#include "state/save/data_save.h"

namespace myriad {

/// The save and the ad-free key on disk.
class SaveStore {
public:
    /// `kUnreadable`: a link that leads nowhere, a name that is no plain file, or a file that cannot be read.
    enum class Status { kLoaded, kMissing, kUnreadable, kTooLarge, kBadWrapper, kBadData };
    /// A save that is written over is first kept beside the new one, under a name that says which it was.
    enum class Kept { kDamaged, kNewer };
    /// `kNoRoom`: the disk, the quota or the file size limit is full; `kLocked`: the folder may not be
    /// written; `kFileLocked`: the file itself may not be replaced; `kFailed`: anything else.
    enum class Written { kDone, kNotKept, kNoRoom, kLocked, kFileLocked, kFailed };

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
    /// save5-damaged-N.json or save5-newer-N.json, with the smallest N that no file has yet. It lies beside
    /// the file that is kept: a save linked from elsewhere is kept there, and the link stays.
    std::string KeptFile(Kept kind) const;
    /// Whether nothing at all stands at the save's name, not even a link that leads nowhere.
    bool IsMissing() const;
    /// The file that the save's name links to, when it is not there but its folder is; empty otherwise. A
    /// save that must be kept has nothing to keep then, and the new one is written there.
    std::string MissingTarget() const;

    /// Only reads; it neither throws nor moves a damaged file.
    Loaded Load() const;
    /// Has the next `Write` first move the present save to `KeptFile`; none lets it replace the save.
    void KeepBeforeWriting(std::optional<Kept> kind) { keep = kind; }
    /// Anything but `kDone` is logged and leaves the old file as it was, to be kept by the next `Write`.
    [[nodiscard]] Written Write(const DataSave& tree);

    /// Empty without a key.
    std::string ReadADFreeKey() const;
    [[nodiscard]] Written WriteADFreeKey(const std::string& key) const;

private:
    struct Moved {
        std::string from, to;
    };

    /// What keeping renames: the plain file that the save's name links to, or else the name itself.
    std::string KeptSource() const;
    std::string KeptFile(Kept kind, int number) const;
    /// Where the present save went from and to; none when there is none.
    std::optional<Moved> KeepPresentSave(Kept kind) const;

    std::string folder;
    std::optional<Kept> keep;
};

}  // namespace myriad
