/*
 * Walks the loaded configuration and gathers a text for values that the rules cannot work with,
 * such as an empty table or a draw that could not end. `CheckConfig` hands each group of tables to
 * its own function, with a `FaultPath` that starts at the JSON file's name and grows by a key or
 * row on the way down. The small helpers at the top hold the recurring rules, and all paths report
 * into the same list. Some checks read values that `init` works out, so it has to run first.
 */
#include "tables/loading/config_checks.h"

#include <algorithm>
#include <set>

#include "foundation/text/format.h"
#include "tables/config_description.h"
#include "tables/loading/fault_path.h"
#include "tables/number_text.h"

namespace myriad {
namespace {

// Taking a double lets whole and fractional fields share the rule. A NaN fails it too, as its
// comparison is false.
void Positive(double value, const FaultPath& at) { at.Require(value > 0, "must be above 0"); }

template <class Row>
void Filled(const std::vector<Row>& rows, const FaultPath& at) {
    at.Require(!rows.empty(), "must not be empty");
}

/// Like `Each`, for a table that the rules index.
template <class Row, class Visit>
void EachOfFilled(const std::vector<Row>& rows, const FaultPath& at, Visit visit) {
    // An empty table gives its fault here and then no visits, so no branch is needed between the
    // two calls.
    Filled(rows, at);
    at.Each(rows, visit);
}

template <class Row>
void Drawable(const std::vector<Row>& rows, const FaultPath& at) {
    // A row with an order of 0 or less does not count as drawable: orders 0 and 0 fail, 0 and 3
    // pass. An empty table fails as well.
    at.Require(std::ranges::any_of(rows, [](const Row& row) { return row.order > 0; }),
               "needs a row whose order is above 0");
}

template <class Row>
void Exactly(const std::vector<Row>& rows, int count, const FaultPath& at) {
    at.Require(std::ssize(rows) == count, Format("must have {0} rows", count));
}

/// Whether `count` draws can end when rows that share a code above 0 exclude each other.
template <class Row>
bool CanDraw(const std::vector<Row>& rows, int Row::*code, int count) {
    // Distinct codes are what counts, since one draw uses up all rows of its code: codes 1, 1 and
    // 2 allow two draws, not three.
    std::set<int> codes;
    for (const Row& row : rows) {
        if (row.order <= 0) continue;
        // A row without a code excludes nothing and can be drawn again and again, so a single one
        // satisfies whatever `count` asks.
        if (row.*code <= 0) return true;
        codes.insert(row.*code);
    }
    return std::ssize(codes) >= count;
}

void CheckNode(const ConfigEvolutionNode& node, const FaultPath& at) {
    // `bigValues` may stay empty on a node that does not use it. Role and home nodes share this
    // check through their common base.
    if (node.isBigValue) Filled(node.bigValues, at / "bigValues");
}

void CheckEvolution(const ConfigEvolutionTree& trees, const FaultPath& at) {
    (at / "treesRoles").Each(trees.treesRoles, CheckNode);
    (at / "treesHome").Each(trees.treesHome, CheckNode);
}

void CheckCurve(const ConfigAttributePower& curve, const FaultPath& at) {
    Positive(curve.base_price, at / "base_price");
    EachOfFilled(curve.attributePowValue, at / "attributePowValue", [](auto& row, const FaultPath& place) {
        Positive(row.value_base, place / "value_base");
        (place / "value_pow").Require(row.value_pow >= 0, "must not be below 0");
    });
}

void CheckRole(const ConfigRoleBase& role, const FaultPath& at) {
    Positive(role.valueBaseSpeed, at / "valueBaseSpeed");
    // Either end of the range may be the lower one. It is in milliseconds and matters here only
    // when negative: a `speedAttack` of 1 with -1200 gives -0.2 and fails. With 200 to 500 the 0
    // stands in, so `speedAttack` must be above 0 by itself.
    const int quickest = std::min(role.AttackSpeedRange.min, role.AttackSpeedRange.max);
    (at / "speedAttack").Require(role.speedAttack + std::min(quickest, 0) / 1000.0 > 0, "must stay above 0");
    CheckCurve(role.configAttributePower, at / "configAttributePower");
    CheckCurve(role.configAttributeEnergy, at / "configAttributeEnergy");
    Filled(role.configAttributeQuality.trees, at / "configAttributeQuality.trees");
}

void CheckHome(const DescriptionHomeConfig& home, const FaultPath& root) {
    // Absences are counted in ticks of this many seconds, so 0 would give no usable count.
    Positive(home.configGame.moneyOfflineTime, root / "configGame.moneyOfflineTime");
    Positive(home.configGame.scoreOfflineTick, root / "configGame.scoreOfflineTick");
    Positive(home.configGame.evolutionOfflineTick, root / "configGame.evolutionOfflineTick");

    const ConfigRoleData& team = home.configRoleData;
    const FaultPath at = root / "configRoleData";
    EachOfFilled(team.listRole, at / "listRole", CheckRole);
    // Each strike of the combo has its entry here, so an empty list would leave a strike without
    // damage to look up.
    Filled(team.configBraveSkill.power_percent, at / "configBraveSkill.power_percent");
    Positive(team.configBraveSkill.reset_time_god, at / "configBraveSkill.reset_time_god");
    Positive(team.configFlowerSkill.timeLockWait, at / "configFlowerSkill.timeLockWait");
}

void CheckMonster(const ConfigLodeItem& monster, const FaultPath& at) {
    // Revives are optional: a monster without them needs only its `hp`.
    Positive(monster.hp, at / "hp");
    (at / "revives").Each(monster.revives, [](auto& life, const FaultPath& place) {
        Positive(life.power_speed, place / "power_speed");
    });
}

void CheckMap(const DescriptionMapConfig& map, const FaultPath& root) {
    const ConfigLodeData& monsters = map.configLodeData;
    (root / "configLodeData.BossLodeTrees").Each(monsters.BossLodeTrees, CheckMonster);
    (root / "configLodeData.lodeTrees").Each(monsters.lodeTrees, CheckMonster);

    // A monster without a kind could never be killed.
    const auto checkEntry = [&](const ConfigMonsterWork& entry, const FaultPath& at) {
        (at / "name").Require(monsters.find(entry.name), "names no monster");
    };
    // A plan must have waves, but a wave may list no monsters, so its entries go through plain
    // `Each`.
    const auto checkPlan = [&](const ConfigMonsterLevel& plan, const FaultPath& at) {
        EachOfFilled(plan.monsterWave, at / "monsterWave", [&](auto& wave, const FaultPath& place) {
            (place / "treeMonsterWork").Each(wave.treeMonsterWork, checkEntry);
        });
    };
    // The map kinds are separate types that all have `treesMonsterLevel`, hence the generic
    // parameter; `key` puts the right map into the path.
    const auto checkKind = [&](const auto& kind, std::string_view key) {
        EachOfFilled(kind.treesMonsterLevel, root / "configMap" / key / "treesMonsterLevel", checkPlan);
    };
    checkKind(map.configMap.configMapFireData, "configMapFireData");
    checkKind(map.configMap.configMapForestData, "configMapForestData");
    checkKind(map.configMap.configMapDesertData, "configMapDesertData");
    checkKind(map.configMap.configMapIceData, "configMapIceData");
}

// Items nest, so the function calls itself on `trees` until it reaches items without any. The path
// grows with each level and leads to the nested item at fault.
void CheckItem(const ConfigToolItem& item, const FaultPath& at) {
    (at / "quality")
        .Require(item.quality >= 0 && item.quality < ConfigTools::kQualityCount,
                 Format("must be from 0 to {0}", ConfigTools::kQualityCount - 1));
    (at / "trees").Each(item.trees, CheckItem);
}

void CheckGift(const ConfigGift& gift, const FaultPath& at) {
    // Only a money gift that gives a text is parsed; an empty text is allowed, and other kinds are
    // passed over.
    if (gift.kind != KindGift::KG_Money || gift.txt_value.empty()) return;
    (at / "txt_value").Require(ParseNumberText(gift.txt_value).has_value(), "must be a number text");
}

void CheckPackage(const DescriptionPackageConfig& package, const FaultPath& root) {
    (root / "configTools.trees").Each(package.configTools.trees, CheckItem);
    (root / "configGiftCode.treeGifts").Each(package.configGiftCode.treeGifts, CheckGift);

    const auto& drops = package.onfigOutputPercent.trees;
    // The row number is the quality in both tables. Stopping at the shorter one keeps both
    // look-ups in range, and rows beyond it are not checked.
    for (std::size_t quality = 0; quality < std::min(drops.size(), package.configTools.listQuality.size());
         ++quality) {
        // `listQuality` is no key of package.json but worked out by `init`. A quality without
        // items is a fault only if its order lets it drop.
        const bool hasItem = !package.configTools.listQuality[quality].listTools.empty();
        (root / "onfigOutputPercent.trees")[quality].Require(drops[quality].order <= 0 || hasItem,
                                                             "drops a quality that has no item");
    }
    (root / "configUpgradeLevel.trees")
        .Each(package.configUpgradeLevel.trees, [](auto& step, const FaultPath& at) {
            // One of the two is enough: a free step with a chance passes, and so does a priced
            // step whose `percent` is 0.
            at.Require(step.score > 0 || step.percent > 0, "needs a price or a chance");
        });
}

void CheckAttribute(const DescriptionAttributeConfig& attribute, const FaultPath& root) {
    Filled(attribute.configStarsRole.trees, root / "configStarsRole.trees");
    Filled(attribute.configQualityRole.trees, root / "configQualityRole.trees");
}

void CheckAchievements(const GroupAchievement& chain, const FaultPath& at) {
    (at / "trees").Each(chain.trees, [&](const ItemAchievement& step, const FaultPath& place) {
        // The kind of the chain decides which field holds the goal. Money goals use `bigValue`,
        // which is not read from the file, so their fault names the key `big_value` instead.
        if (chain.kind != emAchievementKind::AK_TotalMoney)
            return Positive(step.int_value, place / "int_value");
        (place / "big_value").Require(step.bigValue > 0, "must be a number text above 0");
    });
}

void CheckDate(const ConfigDataTime& date, const FaultPath& at) {
    // Padding gives the parser fixed widths, so month 3 becomes 03. Whether the day exists in that
    // month is left to `DateTime::Parse`.
    const auto parsed = DateTime::Parse(Format("{0:D4}-{1:D2}-{2:D2}T00:00:00", date.y, date.m, date.d));
    at.Require(parsed.has_value(), "is not a date");
}

void CheckCollection(const DescriptionCollectionConfig& collection, const FaultPath& root) {
    (root / "configAchievement.trees").Each(collection.configAchievement.trees, CheckAchievements);

    const ConfigCollection& cards = collection.configCollection;
    Positive(cards.Conversion, root / "configCollection.Conversion");
    // Both dates must be valid even while the festival's `isOpen` is false.
    CheckDate(cards.collectionFestival.startTime, root / "configCollection.collectionFestival.startTime");
    CheckDate(cards.collectionFestival.endTime, root / "configCollection.collectionFestival.endTime");

    // Missions that share a `key` above 0 exclude each other, so each day's `counts` is held
    // against the distinct keys.
    const ConfigMission& missions = collection.configMission;
    (root / "configMission.treeMissinDay").Each(missions.treeMissinDay, [&](auto& day, const FaultPath& at) {
        (at / "counts")
            .Require(CanDraw(missions.treeMissins, &ConfigMissionItem::key, day.counts),
                     "is more than the missions can fill");
    });
}

void CheckChest(const ConfigTreasureChest& chest, const FaultPath& at) {
    // Prizes exclude each other by `id_code`, as missions do by `key`, so a chest cannot promise
    // more draws than it has distinct codes, unless a drawable prize has none.
    Positive(chest.score, at / "score");
    (at / "counts")
        .Require(CanDraw(chest.trees, &ItemTreasureChest::id_code, chest.counts),
                 "is more than the prizes can fill");
}

void CheckSquares(const ConfigGameExploreConfig& board, const FaultPath& at) {
    // False for a board without squares, which therefore fails the supply box rule below: at least
    // one square must not be ruled out for the box.
    const auto anySquare = [&](auto test) { return std::ranges::any_of(board.trees, test); };
    (at / "keyStart").Require(board.find(board.keyStart), "names no square");
    (at / "supplyBoxOut")
        .Require(anySquare([&](auto& square) { return !board.CheckSupplyBoxOut(square.key); }),
                 "leaves the supply box no square");
    (at / "trees").Each(board.trees, [&](const ConfigGameExploreBlock& square, const FaultPath& place) {
        // The turntable's rows matter only if some square leads to it. The fault names the board's
        // table, not the square.
        if (square.kind == emExplorePrize::EP_Turntable)
            Drawable(board.TurntableTrees, at / "TurntableTrees");
        if (square.kind != emExplorePrize::EP_Block_Lock) return;
        // The lock square does not count for itself, so a board whose only lockable square is this
        // one fails.
        place.Require(anySquare([&](auto& other) { return other.canLock && other.key != square.key; }),
                      "has no other square to lock");
    });
}

void CheckBoard(const ConfigGameExploreConfig& board, const FaultPath& at) {
    CheckSquares(board, at);
    Positive(board.speedTime, at / "speedTime");
    Positive(board.speedSupplyBox, at / "speedSupplyBox");
    Positive(board.dicePrice, at / "dicePrice");
    (at / "treesEvent").Each(board.treesEvent, [](auto& event, const FaultPath& place) {
        // Only `EE_Run` needs its value above 0; the other events may leave it at 0.
        if (event.kind == emExploreEvent::EE_Run) Positive(event.int_value, place / "int_value");
    });
    // One chest is expected per kind. The rows are still checked one by one when their number is
    // wrong.
    Exactly(board.treesTreasureChest, ConfigGameExploreConfig::kChestKinds, at / "treesTreasureChest");
    (at / "treesTreasureChest").Each(board.treesTreasureChest, CheckChest);
}

void CheckCultivation(const ConfigGameCultivationConfig& pets, const FaultPath& at) {
    Positive(pets.base_output_money, at / "base_output_money");
    Positive(pets.enginer_open_collections, at / "enginer_open_collections");
    Positive(pets.count_play_pets, at / "count_play_pets");
    Positive(pets.count_play_reburn, at / "count_play_reburn");
    // At least one collection must have an order above 0, or a draw would have nothing to pick.
    Drawable(pets.aryCultivationCollections, at / "aryCultivationCollections");
    // One row per pet kind, no more and no fewer.
    Exactly(pets.listPet, ConfigGameCultivationConfig::kPetKinds, at / "listPet");
}

}  // namespace

std::vector<std::string> CheckConfig(const ConfigDescription& config) {
    std::vector<std::string> faults;
    // Every path refers to the one `faults` list, which must therefore be declared before them. An
    // empty list means that no check failed.
    const auto file = [&](std::string_view name) { return FaultPath(name, faults); };
    CheckEvolution(config.evolutionConfig.configEvolution, file("evolution.json") / "configEvolution");
    CheckHome(config.homeConfig, file("home.json"));
    CheckMap(config.mapConfig, file("map.json"));
    CheckPackage(config.packageConfig, file("package.json"));
    CheckAttribute(config.attributeConfig, file("attribute.json"));
    CheckCollection(config.collectionConfig, file("collection.json"));
    // explore.json holds both the board and the pets, so its name starts two paths.
    CheckBoard(config.gameExplore.GameExploreConfig, file("explore.json") / "GameExploreConfig");
    CheckCultivation(config.gameExplore.GameCultivationConfig,
                     file("explore.json") / "GameCultivationConfig");
    return faults;
}

}  // namespace myriad
