#pragma once

#include <functional>
#include <map>

#include "engine/core/singleton.h"
#include "state/bonus_table.h"
#include "state/equipment/game_role_package.h"
#include "state/progress/evolution_node.h"
#include "state/progress/role_achievement.h"
#include "state/progress/role_buffer.h"
#include "state/progress/role_collection.h"
#include "state/roles/role_data.h"
#include "state/save/data_save.h"
#include "state/save/save_store.h"
#include "state/state_host.h"
#include "state/text_words.h"

namespace myriad {

enum class RoleBodyAvatar;

/// Where money came from. Only the offline award has a total of its own.
enum class MoneySource { kOrdinary = 0, kOffline = 1 };
/// Where essence came from. All but the first have a total of their own.
enum class ScoreSource { kOrdinary = 0, kSale = 1, kMiniGame = 2, kMission = 3, kJump = 4 };

/// How an item is offered to the package.
struct ItemOffer {
    bool canSell = true;  ///< It is sold when an auto-sell rule matches or the package is full.
    bool isNew = true;    ///< It counts as obtained.
    bool tip = true;      ///< A sale or a loss shows a toast.
    /// Takes over a sale: the state then neither pays, counts nor announces the item.
    std::function<void()> onSell;
};

/// What became of an item that was offered to the package.
struct ItemOutcome {
    enum Code { kStored = 0, kSold = 1, kLost = 2, kUnknownName = 3 };

    Code code;
    RoleItemPtr item;  ///< Set only when it was stored.
};

/// Sums over the team, as of the last Calculate.
struct TeamTotals {
    int TotalPowerLevel = 0;
    int TotalEnergyLevel = 0;
    int TotalAgileLevel = 0;
    int TotalLevel = 0;
    int TotalWeaponPercent = 0;
    DropWeights WeaponPercent{};
    std::array<int, 5> CountRoleGod{};  ///< By avatar.
};

/// The game's state: the saved tree, the runtime records over it and the game-wide rules. The app owns one.
/// Each section below is implemented in its own file under global/.
class GlobalRole : public Singleton<GlobalRole>, public TextWords {
public:
    static constexpr std::int64_t VersionBuild = kVersionBuild;

    /// Touches neither the disk nor the tables before `Read`.
    explicit GlobalRole(std::string dataFolder);

    StateHost& Host() { return host ? *host : silentHost; }
    void SetHost(std::unique_ptr<StateHost> newHost) { host = std::move(newHost); }

    /// Keeps its address across loads and resets; so do the records that it holds by value.
    DataSave dataSave;
    BonusTable bonus;

    // Loading and saving

    SaveStore store;
    std::string gStringFreeADKey;  ///< Not empty: rewarded actions pay without a video.
    bool lockSave = false;         ///< While set, `Save` does nothing.
    bool isLoad = false;           ///< Raised by `Read`; the main loop clears it once the buffs are rebuilt.

    /// Loads the save, or starts a new game, and builds the runtime records. The tables must be ready.
    void Read();
    /// Plays on from `loaded`, as `Read` does with the file's record.
    void Adopt(DataSave loaded);
    /// Writes at once, and the ad-free key too while it is owed. A failure keeps the old file and shows a
    /// toast; the next save tries again.
    void Save();
    /// The saved tree with the runtime records' lists copied back into it.
    const DataSave& Snapshot();
    /// Deletes all progress, the team included. The caller saves and quits.
    void ResetData();
    /// Stores the ad-free key for later starts. Once that fails, every save tries it again until it works.
    void SaveADFree(const std::string& key);
    bool isFreeLookAD() const { return !gStringFreeADKey.empty(); }

    // Currencies. A negative amount spends; the caller applies the multipliers.

    const BigInteger& money() const { return dataSave.saveGameBase.money; }
    const BigInteger& score() const { return dataSave.saveGameBase.score; }
    const BigInteger& moneyTotal() const { return dataSave.saveAchievement.moneyTotal; }
    /// The largest reward of an ordinary kill, at least 1.
    BigInteger moneySeconds() const;
    std::int64_t secondsScore() const { return dataSave.saveGameBase.secondsScore; }
    /// The balance stops at 0.
    void AddMoney(BigInteger v, MoneySource code = MoneySource::kOrdinary);
    /// The balance is not clamped: check it before spending.
    void AddScore(BigInteger s, ScoreSource code = ScoreSource::kOrdinary);
    /// The factor of money rewards.
    std::int64_t DoubleValueMoney() const;
    /// A money reward with the money multiplier applied. What a reward pays and what it shows are both this.
    BigInteger MoneyReward(const BigInteger& value) const;
    /// An essence reward with the sign-in multiplier applied.
    BigInteger DoubleValueScore(const BigInteger& value) const;
    std::int64_t DoubleValueScore(std::int64_t value) const;
    void updateMoneySeconds(const BigInteger& v);

    // Derived values

    TeamTotals totals;
    std::vector<PetPtr> listPetPlay;    ///< The pets in battle.
    bool LookExtendsAttribute = false;  ///< A stacking entry has grown; the package screen clears it.

    /// Rebuilds the evolution and collection bonuses and all that follows from them, and tells the map.
    void Calculate();
    /// `kind` is an avatar.
    int CountRoleGodForKind(int kind) const;

    // Levels and evolution

    BigInteger evolutionNow;  ///< The points that evolving now would grant, as of the last map opened.

    std::int64_t gameWave() const { return dataSave.saveGameBase.gameWave; }
    std::int64_t mapLevelMax() const { return dataSave.saveAchievement.mapLevelMaxA; }
    const BigInteger& evolution() const { return dataSave.saveGameBase.evolution; }
    const BigInteger& evolutionOffline() const { return dataSave.saveGameBase.evolutionOffline; }
    std::int64_t evolutionSeconds() const { return dataSave.saveGameBase.secondsEvolution; }
    /// Advances by `nextWave` levels, but only one at a time beyond the best level. Returns the step taken.
    std::int64_t NextGameWave(std::int64_t nextWave);
    void JumpGameWave(std::int64_t lv);
    std::int64_t GetJumpMap() const;
    /// `pass`: the finished level was won.
    void CalculateEvolution(bool pass);
    /// Evolves. The caller counts the mission before and opens the new run's map after.
    void InitEvolution();
    void AddEvolution(BigInteger v);

    std::map<std::string, std::shared_ptr<RoleEvolution>> mapEvolutionRole;
    std::map<std::string, std::shared_ptr<HomeEvolution>> mapEvolutionHome;

    /// Null while the node was never bought.
    std::shared_ptr<RoleEvolution> FindRoleEvolution(const std::string& name) const;
    std::shared_ptr<HomeEvolution> FindHomeEvolution(const std::string& name) const;
    /// The node, made at level 0 when it is new; null when the tree has no such key.
    std::shared_ptr<RoleEvolution> CreateRoleEvolution(const std::string& name);
    std::shared_ptr<HomeEvolution> CreateHomeEvolution(const std::string& name);

    // Team

    std::vector<RoleDataPtr> listRoleData;
    int SelectRoleIndex = 0;
    int switchUpgrade = 1;  ///< Levels that one press of a level button buys.

    /// Null without roles.
    RoleDataPtr Captain();
    void SelectRole(const RoleDataPtr& ro);
    int limitRoleMax() const;
    int RoleLevelMax() const;
    /// Draws a candidate's star level.
    int RangeRoleLevel() const;
    BigInteger scoreHire() const;
    /// Null when the team is at its hard limit; `limitRoleMax` is the caller's to check.
    RoleDataPtr AddNewRole(const ConfigRoleBase& ro, int lv, int quality);
    RoleDataPtr AddNewRole(SaveRoleBase srb);
    /// What the role wore goes to the package or is sold.
    bool DeleteRole(RoleDataPtr roleData);
    std::int64_t CountRoleKind(RoleBodyAvatar v) const;
    BigInteger TotalRolePower() const;
    void CalculateTotalPrice(bool must);

    // Package

    GameRolePackage gameRolePackage{dataSave.package};
    int countPackage = 0;  ///< Capacity in items.

    int CountFreePackages() const;
    /// Null for a name without a row.
    RoleItemPtr CreateRoleItem(const std::string& name) const;
    RoleItemPtr CreateRoleItem(const ConfigToolItem& sender) const;
    /// Stores the item, or sells it, or loses it.
    ItemOutcome AddRoleItemQuick(RoleItemPtr sender, const ItemOffer& offer = {});
    ItemOutcome AddRoleItemQuick(const std::string& name, const ItemOffer& offer = {});
    /// Stores the item without ever selling it; null when the package is full.
    RoleItemPtr AddRoleItemEx(RoleItemPtr item, bool isNew, bool tip);
    RoleItemPtr AddRoleItemEx(const std::string& name, bool tip);
    /// The essence that items of the summed `RoleItem::Price` fetch: with the recovery rate and the essence
    /// multiplier.
    BigInteger SaleProceeds(const BigInteger& price) const;
    /// Pays `SaleProceeds` of the price and returns it.
    BigInteger PayForSale(const BigInteger& price);
    /// Counts one item as obtained.
    void AddAchievementItem(const ConfigToolItem& configToolItem);
    /// Puts `item`, which may be null, in the place of `target` and returns that place, or -1. Follow it
    /// with `RefreshSavePackageData`, or undo it with `PutPackageIndex`.
    int ReplacePackage(const RoleItemPtr& target, RoleItemPtr item);
    void PutPackageIndex(int idx, RoleItemPtr item);
    /// Whether the player's auto-sell switches match. A locked item never does.
    bool isAutoSell(const RoleItem& item) const;
    bool isAutoSell(const ConfigToolItem& row) const;

    // Timed buffs

    std::vector<std::shared_ptr<RoleBuffer>> listRoleBuffs;
    int countHomeParticelEffect = 0;  ///< Active buffs that show the home effect, as of the last `Update`.

    /// Grants the buff at the time `ticks`, or extends it; null when it is no timed buff.
    std::shared_ptr<RoleBuffer> AddOneBuffer(const std::string& name, Ticks ticks);
    std::shared_ptr<RoleBuffer> FindRoleBuff(const std::string& key) const;
    /// Ends the buffs that have expired.
    void Update(Ticks ticks);
    /// Rebuilds the active buffs from the save.
    void initRoleBuff(DateTime nowTime);
    /// Sums the active buffs into `bonus`.
    void SumBuffs();

    // Collection and achievements

    RoleAchievement roleAchievement;
    std::vector<std::shared_ptr<RoleCollectionGroup>> listCollectionGroup;
    std::int64_t CountsOwnCollection = 0;
    std::int64_t StarsOwnCollection = 0;

    /// All of these give null for a name without a card.
    RoleCollectionPtr FindRoleCollection(const std::string& name) const;
    RoleCollectionPtr AddCollection(const std::string& name, std::int64_t count);
    static RoleCollectionPtr IAddCollection(const std::string& name, std::int64_t count);
    /// The card, when it is owned and at its top level.
    RoleCollectionPtr CheckCollectionFull(const std::string& key) const;
    /// The card, when it is not owned or can still rise.
    RoleCollectionPtr CheckCollectionNotFull(const std::string& key) const;
    int CountsCollection() const { return static_cast<int>(mapRoleCollections.size()); }
    void CountOwnCollection();

    // What the mini-games hold

    SaveGameCultivation& saveGameCultivation() { return dataSave.saveSimGame.saveGameCultivation; }
    SaveGameExplore& saveGameExplore() { return dataSave.saveSimGame.saveGameExplore; }
    /// Adds eggs of a pet kind; false when there is no such kind.
    bool AddPetCount(int index, int count);
    bool AddPetCount(const std::string& name, int count);
    static bool IAddPetCount(int index, int count);
    static bool IAddPetCount(const std::string& name, int count);
    /// Eggs of all kinds, and of one.
    std::int64_t CountPet() const;
    std::int64_t CountPets(int index) const;
    int MaxPetCount() const;
    std::int64_t PetChip() const { return dataSave.saveSimGame.saveGameCultivation.chipS; }
    std::int64_t PetChipX() const { return dataSave.saveSimGame.saveGameCultivation.chipX; }
    /// The factor of fragment gains: the money buff multiplies them too.
    std::int64_t PetChipFactor() const;
    /// What `AddPetChip` adds for `count`: a gain times `PetChipFactor`, a spend as it is.
    std::int64_t PetChipGain(std::int64_t count) const;
    void AddPetChip(std::int64_t count);
    void AddPetChipX(std::int64_t count);
    void AddDicesAD(int v);
    /// Adds chests of kind `lv` up to its cap; false when there is no such kind.
    bool AddGameBox(int lv, std::int64_t v);

    // Progress of the daily missions

    void MissionMapFire(int v);
    void MissionMapForest(int v);
    void MissionMapDesert(int v);
    void MissionMapIce(int v);
    void MissionMapBoss(const std::string& name, int v);
    /// `kindDice`: 1 ordinary, 2 golden.
    void MissionDices(int kindDice, int v);
    void MissionGameBoxs(int kind, int v);
    void MissionEquiptUpgrade(const std::string& name, int v);
    void MissionEquiptUpgradeMax(const std::string& name, int v);
    void MissionEggs(const std::string& name, int v);
    void MissionEvolution(int v);

    // Statistics and settings. The plain lifetime counters are fields of `saveAchievement()`.

    SaveAchievement& saveAchievement() { return dataSave.saveAchievement; }
    const SaveAchievement& saveAchievement() const { return dataSave.saveAchievement; }
    /// Takes the change of a monster's hit points, which is negative for damage.
    void AddTouchAttackPower(const BigInteger& power);
    void AddTotalEquipsQuality(int qulity);
    std::int64_t GetTotalEquipsQuality(int qulity) const;
    /// Roles ever hired, by star level and by character.
    void AddRoleQualityAmount(int v);
    void AddRoleCharacterAmount(int v);
    std::int64_t GetRoleQualityAmount(int v) const;
    std::int64_t GetRoleCharacterAmount(int v) const;
    bool isEffectOpen() const { return dataSave.saveSetting.openEffect; }
    bool isFEOpen() const { return dataSave.saveSetting.openFE; }

private:
    using Counters = std::map<std::int64_t, std::int64_t>;

    /// Drops every runtime record and builds them anew over `dataSave`.
    void Reset();
    void LinkCollection();
    void DataEvolution();
    void TotalAttribute();
    void Reload();
    void SellOffered(const RoleItem& item, const ItemOffer& offer, std::string_view toast);
    std::shared_ptr<RoleBuffer> AddOneBuffer(std::shared_ptr<ItemBuffer> saved);
    void DropBuffs();
    void AlignVideoBuffs(Ticks now);
    void RegrantVideoBuffs(DateTime now);
    SaveStore::Written WriteOwedADFreeKey();

    std::unique_ptr<StateHost> host;
    StateHost silentHost;
    std::map<std::string, RoleCollectionPtr> mapRoleCollections;
    Counters mapRoleQualityAmount;
    Counters mapRoleCharacterAmount;
    std::string owedADFreeKey;  ///< Given but not yet written; empty once it is.
};

/// The state of the running game, which must exist.
inline GlobalRole& GameState() { return *GlobalRole::Instance(); }

}  // namespace myriad
