#pragma once

#include <optional>

#include "foundation/files/file_stamp.h"
#include "state/save/data_save.h"

namespace myriad {

/// The save and the ad-free key on disk.
class SaveStore {
public:
    /// `kUnreadable`: a link that leads nowhere, a name that is no plain file, or a file that cannot be read.
    enum class Status { kLoaded, kMissing, kUnreadable, kTooLarge, kBadWrapper, kBadData };
    /// A save that is written over is first kept beside the new one, under a name that says which it was.
    /// `kOther`: another copy of the game put it in place while this one ran, and it is no newer game's.
    enum class Kept { kDamaged, kNewer, kOther };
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

    /// A save that another copy of the game put in place of this run's, and the file that keeps it now.
    struct KeptAside {
        Kept kind;
        std::string file;
    };

    explicit SaveStore(std::string dataFolder) : folder(std::move(dataFolder)) {}

    std::string SaveDirectory() const { return folder + "/QLSaveFiles"; }
    std::string SaveFile() const { return SaveDirectory() + "/save5.json"; }
    std::string SaveFileAD() const { return SaveDirectory() + "/ad.json"; }
    /// save5-damaged-N.json, save5-newer-N.json or save5-other-N.json, with the smallest N that no file has
    /// yet. It lies beside the file that is kept: a save linked from elsewhere is kept there, and the link
    /// stays.
    std::string KeptFile(Kept kind) const;
    /// How the player is told of a file beside the save: by its name in the save's own folder, and elsewhere
    /// by `PlainPath`.
    std::string ShownName(const std::string& file) const;
    /// The path without the detours of "..", "." and links in its folders, as the player would look for it.
    static std::string PlainPath(const std::string& file);
    /// Whether nothing at all stands at the save's name, not even a link that leads nowhere.
    bool IsMissing() const;
    /// The file that the save's name links to, when it is not there but its folder is; empty otherwise. A
    /// save that must be kept has nothing to keep then, and the new one is written there.
    std::string MissingTarget() const;

    /// Neither throws nor moves a damaged file. What it read is what the next `Write` may replace.
    Loaded Load() const;
    /// Loads the save and holds what it found for `TakeHeld`, so that the game plays the save that the title
    /// checked without reading it again.
    const Loaded& LoadAndHold();
    /// What `LoadAndHold` found, which is given up; a fresh `Load` when nothing is held. A write drops it.
    Loaded TakeHeld();
    /// Has the next `Write` first move the present save to `KeptFile`; none lets it replace the save.
    void KeepBeforeWriting(std::optional<Kept> kind) { keep = kind; }
    /// Anything but `kDone` is logged and leaves the old file as it was, to be kept by the next `Write`.
    /// A save that is not the one that this store last read or wrote, because another copy of the game (a
    /// synced folder's, or a newer version) put it there since, is kept first, as newer or other.
    [[nodiscard]] Written Write(const DataSave& tree);
    /// Where the last `Write` kept another copy's save; none when it kept none, or failed.
    const std::optional<KeptAside>& LastKeptAside() const { return keptAside; }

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
    /// What this store last read or wrote at the save's name.
    struct Seen {
        std::optional<FileStamp> stamp;  ///< None when nothing stood there, or it changed while it was read.
        std::optional<std::size_t> digest;  ///< Of the whole text; none when it could not be read.
    };

    /// Where the present save went from and to; none when there is none.
    std::optional<Moved> KeepPresentSave(Kept kind) const;
    /// How the save at the name must be kept as another copy's; none when it is what was seen, or gone.
    std::optional<Kept> PutThereByAnother() const;

    std::string folder;
    std::optional<Kept> keep;
    std::optional<Loaded> held;
    /// Is no part of the save: a store that only reads, as the title's does, remembers it all the same.
    mutable Seen seen;
    std::optional<KeptAside> keptAside;
};

}  // namespace myriad
