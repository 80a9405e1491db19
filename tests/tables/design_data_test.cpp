/*
 * Checks the shipped tables against one another and against the files under assets: names must
 * lead to an entry, pictures and sounds to a file, and the figures of buffs, waves and chests must
 * fit together. The fixture binds short references into one loaded configuration and offers small
 * checkers, which the tests call while they walk the tables. The checkers use EXPECT, so a walk
 * goes on after a miss and one run lists the dangling names together; only the walk over the
 * monster waves stops at its first failure.
 */
#include <gmock/gmock.h>

#include <set>

#include "foundation/vt_utils.h"
#include "tables/number_text.h"
#include "tables/shipped_tables.h"

namespace myriad {
namespace {

/// Follows the names in the shipped tables. The loader lets a dangling name pass; the player would miss
/// a picture, a sound or a reward.
class DesignData : public ShippedTables {
protected:
    // The references at the end of the class are bound before this body runs, so `collection` can
    // be used here. The cards lie in groups, and the set gives one lookup across them.
    DesignData() {
        for (const auto& group : collection.configCollection.trees) {
            for (const auto& card : group.trees) cards.insert(card.name);
        }
    }

    static void File(const std::string& path) {
        EXPECT_TRUE(std::filesystem::is_regular_file(SourceFolder() / "assets" / path)) << "no file " << path;
    }
    // Tables name a picture without folder or ending: "a/b" stands for assets/art/a/b.svg. An
    // empty name is not skipped but looked for as "art/.svg", so callers must leave out names that
    // may be empty.
    static void Sprite(const std::string& path) { File("art/" + path + ".svg"); }
    void Card(const std::string& name) const { EXPECT_TRUE(cards.contains(name)) << "no card " << name; }
    void Item(const std::string& name) const { EXPECT_TRUE(tools.find(name)) << "no item " << name; }
    void Pet(const std::string& name) const { EXPECT_TRUE(pets.find(name)) << "no pet " << name; }
    void Square(const std::string& key) const { EXPECT_TRUE(board.find(key)) << "no square " << key; }
    void Entry(const std::string& key) const { EXPECT_TRUE(tools.findAttribute(key)) << "no entry " << key; }

    void ItemAndTiers(const ConfigToolItem& item) const {
        // Compares addresses, not names: of two items with the same name `find` can return only
        // one, and the other fails here. As the recursion below brings the tiers through this line
        // too, `find` has to reach them as well.
        EXPECT_EQ(tools.find(item.name), &item) << "two items are called " << item.name;
        Sprite(item.icon);
        Entry(item.baseAttribute);
        for (const auto& set : item.treesEquipGroupOrder)
            EXPECT_TRUE(tools.findEquipGroup(set.name)) << set.name;
        for (const auto& tier : item.trees) ItemAndTiers(tier);
    }

    // The kind decides what `txt_value` holds: a number in text form, a card, the path of a
    // picture or a pet. Kinds not listed here have no check on it.
    void Gift(const ConfigGift& gift) const {
        using enum KindGift;
        if (gift.kind == KG_Money) {
            EXPECT_TRUE(ParseNumberText(gift.txt_value)) << gift.key;
        }
        if (gift.kind == KG_Collection) Card(gift.txt_value);
        if (gift.kind == KG_Evolution) Sprite(gift.txt_value);
        if (gift.kind == KG_PetEggs) Pet(gift.txt_value);
        if (gift.kind == KG_PetEggs || gift.kind == KG_ADDices) Sprite(gift.icon);
        for (const std::string& name : gift.name) {
            // The role lookup gives an object and no null for a miss, so a hit is recognised by
            // the name that comes back. The item lookup is turned into a bool by `!!` to match the
            // other branch.
            EXPECT_TRUE(gift.kind == KG_Role ? team.RoleBaseForName(name).name == name : !!tools.find(name))
                << name;
        }
    }

    void Award(const ConfigMissionAward& award) const {
        if (award.kind == emMissionAward::MA_Egg) Pet(award.txt_value);
        if (award.kind == emMissionAward::MA_Collection) Card(award.txt_value);
        // Not tied to a kind: `int_valueA` must lead to a chest for every award.
        EXPECT_TRUE(board.indexTreasureChest(award.int_valueA)) << award.name;
    }

    // Members are initialised in the order of declaration, so `home` must stand before `team`,
    // `package` before `tools`, and `collection` before nothing that is bound through it. `config`
    // comes from the base class and is ready by then.
    const DescriptionHomeConfig& home = config->homeConfig;
    const ConfigRoleData& team = home.configRoleData;
    const DescriptionMapConfig& map = config->mapConfig;
    const DescriptionPackageConfig& package = config->packageConfig;
    const ConfigTools& tools = package.configTools;
    const DescriptionCollectionConfig& collection = config->collectionConfig;
    const ConfigGameExploreConfig& board = config->gameExplore.GameExploreConfig;
    const ConfigGameCultivationConfig& pets = config->gameExplore.GameCultivationConfig;
    std::set<std::string> cards;
};

TEST_F(DesignData, RolesBuffsAndNodesNameWhatExists) {
    EXPECT_EQ(team.RoleBaseForKind(0).name, team.defaultRoleName);
    for (const auto& role : team.listRole) {
        Sprite(role.head);
        Sprite(role.icon_show);
        // An empty `buffer_flower` counts as no reference; other text must name a buff.
        EXPECT_TRUE(role.buffer_flower.empty() || home.configBuffer.find(role.buffer_flower)) << role.name;
        for (const auto& skill : role.skills) EXPECT_TRUE(home.configRoleSkill.find(skill)) << skill;
    }
    for (const auto& skill : home.configRoleSkill.trees) Sprite(skill.icon);
    for (const auto& buff : home.configBuffer.trees) Sprite(buff.icon);
    for (const auto& buff : home.configAD.buffADNames) EXPECT_TRUE(home.configBuffer.find(buff)) << buff;
    for (const auto& node : config->evolutionConfig.configEvolution.treesRoles) Sprite(node.icon);
    for (const auto& node : config->evolutionConfig.configEvolution.treesHome) Sprite(node.icon);
}

TEST_F(DesignData, EquipmentAndGiftsNameWhatExists) {
    for (const auto& item : tools.trees) ItemAndTiers(item);
    for (const auto& quality : package.configQuality.trees) {
        for (auto kind : {emToolsClass::TC_Weapon, emToolsClass::TC_Clothes, emToolsClass::TC_Tool}) {
            for (const auto& pool : quality.Pools(kind)) {
                for (const auto& entry : pool.listEntry) Entry(entry.name);
            }
        }
    }
    for (const auto& code : package.configGiftCode.trees) {
        for (const auto& key : code.gifts) EXPECT_TRUE(package.configGiftCode.findGift(key)) << key;
    }
    for (const auto& gift : package.configGiftCode.treeGifts) Gift(gift);
}

TEST_F(DesignData, AchievementsCardsAndMissionsNameWhatExists) {
    // One set for all chains, so steps of different chains may not share a name either.
    std::set<std::string> steps;
    for (const auto& chain : collection.configAchievement.trees) {
        for (const auto& step : chain.trees) {
            EXPECT_TRUE(steps.insert(step.name).second) << "two achievements are called " << step.name;
            // For this award `big_value` holds the name of an item.
            if (step.achievementAward == emAchievementAward::AA_Weapon) Item(step.big_value);
        }
    }
    for (const auto& group : collection.configCollection.trees) {
        for (const auto& card : group.trees) Sprite(card.icon);
    }
    for (const auto& card : collection.configCollection.collectionFestival.trees) Card(card);
    // Walks every day of a leap year, 366 in all, and ends when `AddDays` reaches 2029. The names
    // come from code and not from a table, so only trying the dates shows which cards are asked
    // for. `JieQi` may be empty, and such a day needs no second card.
    for (DateTime day(2028, 1, 1); day.Year() == 2028; day = day.AddDays(1)) {
        Card(VTUtils::Zodiac(day));
        if (!VTUtils::JieQi(day).empty()) Card(VTUtils::JieQi(day));
    }

    for (const auto& mission : collection.configMission.treeMissins) {
        EXPECT_TRUE(mission.configMissionAward()) << mission.name;
        if (!mission.collection.empty()) Card(mission.collection);
        const std::string& target = mission.txt_value;
        // The target may be a monster, an item or a pet. A hit in one of the three tables is
        // enough, whichever the mission's kind calls for.
        EXPECT_TRUE(target.empty() || map.configLodeData.find(target) || tools.find(target) ||
                    pets.find(target))
            << mission.name;
    }
    for (const auto& award : collection.configMission.treeMissinAwards) Award(award);
    for (const auto& day : collection.configMission.treeMissinDay) {
        for (const auto& award : day.award) Award(award);
    }
}

TEST_F(DesignData, TheBoardAndThePetsNameWhatExists) {
    Sprite(board.iconTurntable);
    Square(board.supplyBox);
    for (const auto& key : board.supplyBoxOut) Square(key);
    for (const auto& square : board.trees) {
        for (const auto& key : square.listEvent) EXPECT_TRUE(board.findEvent(key)) << key;
    }
    for (const auto& event : board.treesEvent) {
        Sprite(event.icon);
        // Only for this kind is `string_value` checked as the key of a square.
        if (event.kind == emExploreEvent::EE_RunTo) Square(event.string_value);
    }
    for (const auto& chest : board.treesTreasureChest) {
        for (const auto& prize : chest.trees) {
            // `text_value` is a card for one kind of prize and a picture for another.
            if (prize.kind == KindTreasureChest::KTC_Collection) Card(prize.text_value);
            if (prize.kind == KindTreasureChest::KTC_Dice) Sprite(prize.text_value);
        }
    }

    for (const auto& card : pets.aryCultivationCollections) Card(card.name);
    for (const auto& pet : pets.listPet) {
        Sprite(pet.icon);
        Sprite(pet.iconHead);
        for (const auto& entry : pet.listEntry) Entry(entry.name);
    }
    for (int level = 0; level < 4; ++level) {
        for (const auto& egg : map.configMap.FindMonsterLevel(level)->listPets) {
            // An entry without a name is the blank of the draw, which gives no egg.
            if (!egg.name.empty()) Pet(egg.name);
        }
    }
}

TEST_F(DesignData, EverySoundHasAFile) {
    // Tunes and effects lie in separate folders, and the tables give neither folder nor ending.
    const ConfigGameSound& tunes = config->musicConfig.configGameSound;
    for (const auto& tune : tunes.gameMapSound) File("audio/sound/" + tune + ".ogg");
    File("audio/sound/" + tunes.simGameRicher + ".ogg");
    for (const auto& effect : config->musicConfig.configSoundEffect.trees) {
        File("audio/effect/" + effect.effectPath + ".ogg");
    }
}

// The money buff adds one to the money multiplier, beside the sign-in streak, so it doubles nothing once a
// streak has begun; the drop and attack buffs multiply by their value.
TEST_F(DesignData, BuffTextsSayWhatTheBuffsDo) {
    // Joins the lines of the section, so that a buff's sentence may stand in any of them.
    std::string effects;
    for (const auto& line : config->instructionsConfig.configInstructions.find("增益说明")->trees)
        effects += line.value;
    for (const ConfigBufferItem& buff : home.configBuffer.trees) {
        using enum emBuffKind;
        const bool multiplies = buff.kind == BF_Drop_Percent_X || buff.kind == BF_Attack__X;
        // The text may say 翻倍, "doubled", exactly when the buff multiplies and its value is 2. A
        // multiplier of 3 must not say it, nor may a money buff of 2.
        EXPECT_EQ(buff.info.find("翻倍") != std::string::npos, multiplies && buff.value_int == 2)
            << buff.name;
        if (buff.kind == BF_MoneyX) {
            // The whole sentence is fixed: a value of 1 gives "金币收益倍数+1。".
            EXPECT_EQ(buff.info, "金币收益倍数+" + std::to_string(buff.value_int) + "。");
            EXPECT_NE(effects.find(buff.info), std::string::npos) << effects;
        }
    }
}

// Wave entries hand over to each other at given levels, where a slip leaves a gap or an overlap.
TEST_F(DesignData, EveryLevelHasMonstersInEachWaveAndOneBossInTheLast) {
    for (int level = 0; level < 32004; ++level) {
        const auto& waves = map.configMap.FindMonsterLevel(level)->monsterWave;
        for (const ConfigMonsterWave& wave : waves) {
            std::int64_t monsters = 0, bosses = 0;
            for (const ConfigMonsterWork& entry : wave.treeMonsterWork) {
                // An entry serves the levels from `mapLevel` up to but not including
                // `mapLevelOut`, and has no end when that is 0 or less. With 10 and 20 it counts
                // at level 19 but not at 20, so its successor has to start at 20: at 21 it would
                // leave a gap.
                if (level < entry.mapLevel || (entry.mapLevelOut > 0 && level >= entry.mapLevelOut)) continue;
                (map.configLodeData.find(entry.name)->isBoss ? bosses : monsters) += entry.ValueCount(level);
            }
            // Bosses are counted apart, so a wave of bosses alone fails too. ASSERT ends the test
            // here, as one slip in the plan could otherwise fail for thousands of levels.
            ASSERT_GT(monsters, 0) << "level " << level;
            // The last wave is recognised by its address, which works because the loop takes the
            // waves by reference.
            ASSERT_EQ(bosses, &wave == &waves.back() ? 1 : 0) << "level " << level;
        }
    }
}

// Spare chips of a finished card buy the last chest one for one.
TEST_F(DesignData, ChipsCannotMultiplyThroughChests) {
    const ConfigTreasureChest& chest = board.treesTreasureChest.back();
    double chipWeight = 0, allWeight = 0;
    for (const ItemTreasureChest& prize : chest.trees) {
        allWeight += prize.order;
        if (prize.kind == KindTreasureChest::KTC_Collection) chipWeight += prize.order;
    }
    // The left side is the average number of chips from one chest: draws times the share of the
    // cards in the weight. With 3 draws and a card weight of 1 in 4 it would be 0.75, less than
    // the one chip paid. At 1 or more, chests could pay for themselves without end. The sums are
    // doubles, so the division keeps its fraction.
    EXPECT_LT(chest.counts * chipWeight / allWeight, 1);
}

}  // namespace
}  // namespace myriad
