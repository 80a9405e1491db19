/*
 * Loads, resets and writes the player's save, and links the runtime objects to it. Read takes the
 * tree from the store and Adopt repairs, upgrades and installs it; Reset then rebuilds roles,
 * package, achievements, nodes and cards from dataSave. Most runtime objects share their records
 * with the save, while counters and achievement names are copied back by Snapshot just before Save
 * writes. The ad-free key is written separately and stays owed until its write succeeds.
 */
#include "state/global_role.h"

#include "foundation/text/format.h"
#include "state/save/save_repair.h"
#include "tables/config_description.h"

namespace myriad {
namespace {

/// Older saves counted levels that were easier to reach; only this many of them carry over.
constexpr std::int64_t kMaxInheritedLevel = 20000;

void UpgradeOlderSave(DataSave& save) {
    SaveGameCultivation& pets = save.saveSimGame.saveGameCultivation;
    if (pets.chipX > 0) {
        pets.chipS += pets.chipX * SaveGameCultivation::kChipsPerChipX;
        // Zeroed after conversion, so loading the upgraded save again does not convert the same
        // chips twice.
        pets.chipX = 0;
    }
    SaveAchievement& record = save.saveAchievement;
    // Runs while the newer record is still 0: an old best of 35000 carries over as 20000, one of
    // 900 stays 900.
    if (record.mapLevelMaxA == 0) record.mapLevelMaxA = std::min(record.mapLevelMax, kMaxInheritedLevel);
}

std::map<std::int64_t, std::int64_t> ToCounters(const std::vector<SaveTwoValue>& pairs) {
    std::map<std::int64_t, std::int64_t> counters;
    // If a key occurs twice, the later pair wins.
    for (const SaveTwoValue& pair : pairs) counters[pair.value[0]] = pair.value[1];
    return counters;
}

std::vector<SaveTwoValue> ToPairs(const std::map<std::int64_t, std::int64_t>& counters) {
    std::vector<SaveTwoValue> pairs;
    for (const auto& [key, count] : counters) pairs.push_back({{key, count}});
    return pairs;
}

template <class Node>
void LinkNodes(std::map<std::string, std::shared_ptr<Node>>& nodes,
               const std::vector<std::shared_ptr<SaveEvolutionNode>>& saved) {
    nodes.clear();
    // The node wraps the saved record itself, so its progress needs no copying back in Snapshot.
    for (const auto& node : saved) nodes[node->name] = std::make_shared<Node>(node);
}

/// What the toast says of a write that failed; nothing of one that worked.
const char* FailureText(SaveStore::Written written) {
    switch (written) {
        case SaveStore::Written::kDone: return nullptr;
        case SaveStore::Written::kNotKept: return "存档失败：无法保留旧存档";
        case SaveStore::Written::kNoRoom: return "存档失败，存储空间不足";
        case SaveStore::Written::kLocked: return "存档失败，存档文件夹无法写入";
        case SaveStore::Written::kFileLocked: return "存档失败，存档文件无法写入";
        // Falls through to the general text below.
        case SaveStore::Written::kFailed: break;
    }
    return "存档失败，请检查存档文件";
}

/// What the toast says of a save that another copy of the game put in place of this one's, shown as `where`.
std::string KeptAsideText(SaveStore::Kept kind, const std::string& where) {
    return Format(kind == SaveStore::Kept::kNewer
                      ? "存档文件已被新版本的游戏替换，<br>新版本的存档已改名保留为<br>{0}"
                      : "存档文件已被其他设备或程序替换，<br>替换来的存档已改名保留为<br>{0}",
                  where);
}

}  // namespace

GlobalRole::GlobalRole(std::string dataFolder) : store(std::move(dataFolder)) { BecomeInstance(); }

void GlobalRole::Read() {
    // Read from the store only while no key is known, so one already in memory is not replaced.
    if (gStringFreeADKey.empty()) gStringFreeADKey = store.ReadADFreeKey();
    // The save that the title checked, if it did, is played as it was found then.
    SaveStore::Loaded loaded = store.TakeHeld();
    // Asked before Adopt moves the tree out of loaded, and before anything can be written over the
    // old save.
    store.KeepBeforeWriting(loaded.MustKeep());
    Adopt(std::move(loaded.tree));
}

void GlobalRole::Adopt(DataSave loaded) {
    dataSave = std::move(loaded);
    // Repair comes first so that the upgrade and Reset work on repaired data; Reset comes last
    // because it links to the records in their final form.
    RepairSave(dataSave);
    UpgradeOlderSave(dataSave);
    // No roles means a new game, which gets its starting role here before Reset builds the role
    // list.
    if (dataSave.saveGameRole.listRoleBase.empty()) {
        dataSave.saveGameRole.initGame();
        dataSave.saveAchievement.TotalRole = 1;
    }
    Reset();
    isLoad = true;
}

void GlobalRole::ResetData() {
    dataSave = {};
    Reset();
    Host().WantReloadBuff();
    Host().OnDataReset();
}

void GlobalRole::Reset() {
    // Clears the buff sums as well, which DataEvolution would otherwise carry into the new state.
    bonus = {};
    totals = {};
    evolutionNow = 0;
    SelectRoleIndex = 0;
    // Buffs are only dropped here; rebuilding them needs the current time and is left to
    // initRoleBuff.
    DropBuffs();

    listRoleData.clear();
    for (const auto& role : dataSave.saveGameRole.listRoleBase) {
        listRoleData.push_back(std::make_shared<RoleData>(role));
    }
    gameRolePackage.Reload();

    const SaveAchievement& record = dataSave.saveAchievement;
    roleAchievement.init();
    for (const std::string& name : record.listAchievement) roleAchievement.AddRoleAchievement(name, true);
    mapRoleQualityAmount = ToCounters(record.listRoleQualityAmount);
    mapRoleCharacterAmount = ToCounters(record.listRoleCharacterAmount);

    LinkNodes(mapEvolutionRole, dataSave.saveEvolution.treesEvolutionRole);
    LinkNodes(mapEvolutionHome, dataSave.saveEvolution.treesEvolutionHome);
    LinkCollection();
    // Comes last, as it reads the roles, nodes and cards linked above.
    Calculate();
}

const DataSave& GlobalRole::Snapshot() {
    // These three lists are the parts that live outside dataSave while playing; without this step
    // the write would store their old contents.
    SaveAchievement& record = dataSave.saveAchievement;
    record.listAchievement = roleAchievement.OwnNames();
    record.listRoleQualityAmount = ToPairs(mapRoleQualityAmount);
    record.listRoleCharacterAmount = ToPairs(mapRoleCharacterAmount);
    return dataSave;
}

void GlobalRole::Save() {
    if (lockSave || ConfigDescription::configHome().configGame.isTestAPK) return;
    dataSave.version = VersionBuild;
    const SaveStore::Written save = store.Write(Snapshot());
    // Tried even if the save itself failed, so one failure does not hold back the other write.
    const SaveStore::Written key = WriteOwedADFreeKey();
    // One toast a save: the first failure says what the player can do about both.
    if (const char* failure = FailureText(save != SaveStore::Written::kDone ? save : key))
        Host().PopText(failure);
    // Shown apart from a failure, since a replaced save can be set aside whether or not this write
    // worked.
    if (const auto& aside = store.LastKeptAside())
        Host().PopText(KeptAsideText(aside->kind, store.ShownName(aside->file)));
}

void GlobalRole::SaveADFree(const std::string& key) {
    // Remembered before writing: if the write fails, each later Save that is not skipped tries
    // again.
    owedADFreeKey = key;
    if (const char* failure = FailureText(WriteOwedADFreeKey())) Host().PopText(failure);
}

SaveStore::Written GlobalRole::WriteOwedADFreeKey() {
    // Nothing owed counts as done, so an ordinary save shows no failure for the key.
    if (owedADFreeKey.empty()) return SaveStore::Written::kDone;
    const SaveStore::Written written = store.WriteADFreeKey(owedADFreeKey);
    if (written == SaveStore::Written::kDone) owedADFreeKey.clear();
    return written;
}

}  // namespace myriad
