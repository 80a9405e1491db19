/*
 * Feeds the state trees with gaps, impossible numbers and names that the tables do not have, and
 * checks what it makes of them. The first two tests load hand-written trees; the last walks a full
 * tree with Damage, which swaps in one hostile value at a time and hands control to a callback.
 * That callback reads the tree, adopts it into the same state and runs the rules on it, so a fault
 * can be traced to the path that is reported with it.
 */
#include <nlohmann/json.hpp>

#include "fixtures/state_fixture.h"
#include "foundation/vt_utils.h"
#include "samples/rule_tour.h"

namespace myriad {
namespace {

using nlohmann::json;
using SaveRepair = StateFixture;

TEST_F(SaveRepair, FillsGapsAndBoundsIndexes) {
    // Mixes nulls in lists, nulls for whole records, negative amounts and indexes beyond their
    // range, so that one load meets many repairs.
    LoadTree(R"({"saveGameBase":{"gameWave":-7,"money":"-5","score":"-5"},"saveSetting":null,
        "saveGameRole":{"listRoleBase":[null,{"kind":77,"indexEquip":9,"power_level":-3,"roleGameTools":[null,{"name":"coat"}]}]},
        "saveAchievement":{"TotalEquipsQuality":[4],"listRoleQualityAmount":[null,{"value":[2]}]},
        "saveSimGame":{"saveGameExplore":{"idxTreasureChest":5},"saveGameCultivation":{"counts":null}},
        "saveMission":{"listMissions":[{"name":"gone"},null,{"name":"fire"}]}})");
    EXPECT_EQ(state->gameWave(), 0);
    EXPECT_EQ(state->money(), 0);
    EXPECT_EQ(state->score(), -5) << "play can leave essence below 0";
    EXPECT_TRUE(state->isEffectOpen());
    // The null entry is dropped, leaving the one real role.
    ASSERT_EQ(state->listRoleData.size(), 1);
    EXPECT_EQ(state->Captain()->nickname(), "brave");
    EXPECT_EQ(state->Captain()->saveRoleBase->indexEquip, 0);
    EXPECT_EQ(state->Captain()->PowerLevel(), 0);
    // Here a null keeps its place: the coat was second in the list and is still found at index 1.
    EXPECT_EQ(state->Captain()->EquipIndex(1)->name, "coat");
    EXPECT_EQ(state->GetTotalEquipsQuality(0), 4);
    EXPECT_EQ(state->saveGameExplore().idxTreasureChest, 0);
    // The counts were null, yet index 3 can be added to, so the list has been filled again.
    EXPECT_TRUE(state->AddPetCount(3, 1));
    // Of the three entries, the null and the unknown "gone" are dropped and "fire" stays.
    EXPECT_EQ(state->dataSave.saveMission.listMissions.size(), 1);
}

TEST_F(SaveRepair, WhatTheTablesLackStaysInTheFile) {
    // Shortens the role table, so that the role of kind 4 below has no entry in it.
    tables->homeConfig.configRoleData.listRole.pop_back();
    LoadTree(R"({"saveGameRole":{"listRoleBase":[{"kind":4}]},
        "package":{"trees":[{"name":"lost item","level":4,"isLock":true}]},
        "saveCollection":{"listCollections":[{"name":"lost card","level":2}]},
        "saveEvolution":{"treesEvolutionHome":[{"name":"lost node","level":2}]},
        "saveSimGame":{"saveGameCultivation":{"listCultivationPet":[{"name":"lost pet","playd":1,"level":3}]}}})");
    const RoleItemPtr item = state->gameRolePackage.trees.at(0);
    // An item without a table entry is worth nothing and cannot be worn, but it stays in the
    // package.
    EXPECT_EQ(item->Price(), 0);
    EXPECT_FALSE(state->Captain()->LoadEquip(item));
    EXPECT_EQ(state->CountsOwnCollection, 0);
    EXPECT_EQ(state->Captain()->saveRoleBase->kind, 4);
    state->Save();
    // The names are looked for in the file as written by Save, not just in memory.
    for (const char* name : {"lost item", "lost card", "lost node", "lost pet"}) {
        EXPECT_THAT(state->store.Load().tree.ToJson(), testing::HasSubstr(name));
    }
}

/// Calls `visit` with each value of the tree in turn replaced by each hostile value of its type.
void Damage(json& value, const std::string& path, const std::function<void(const std::string&)>& visit) {
    // Goes down to the children first; the list or object is then replaced as a whole below.
    if (value.is_structured()) {
        for (auto& [key, child] : value.items()) Damage(child, path + "/" + key, visit);
    }
    // Objects, booleans and values that are null already get null alone.
    std::vector<json> hostile = {nullptr};
    if (value.is_number()) hostile = {-1, INT32_MIN, INT32_MAX, INT64_MIN, INT64_MAX};
    if (value.is_string()) hostile = {nullptr, "-9"};
    if (value.is_array()) hostile = {nullptr, json::array({nullptr})};
    for (json& other : hostile) {
        // The swap puts the hostile value into the tree itself and parks the original in other.
        // The second swap puts it back, so a visit sees exactly one change.
        std::swap(value, other);
        visit(path + " = " + value.dump());
        std::swap(value, other);
    }
}

TEST_F(SaveRepair, NoSingleValueBreaksTheRules) {
    json tree = json::parse(VTUtils::ReadFiles(SourceFolder() / "tests/state/every_record.json"));
    int played = 0;
    Damage(tree, "", [&](const std::string& damage) {
        std::optional<DataSave> save = DataSave::ReadString(tree.dump());
        // A tree may be refused outright; the rules below apply to those that are accepted.
        if (!save) return;
        state->Adopt(std::move(*save));
        const RoleDataPtr role = state->Captain();
        EXPECT_GE(role->energy, 1) << damage;
        EXPECT_GT(role->SpeedAttack(0), 0) << damage;
        EXPECT_GE(state->gameWave(), 0) << damage;
        EXPECT_GE(state->DoubleValueMoney(), 1) << damage;
        // The zone's arithmetic holds whatever offsets the file gave.
        DataSave& adopted = state->dataSave;
        adopted.FollowZone(3600, DateTime(2026, 3, 20, 12));
        // Noon and one o'clock on the same date, an hour apart, must never count as two days.
        EXPECT_FALSE(adopted.zone.IsNewDay(DateTime(2026, 3, 20, 12), DateTime(2026, 3, 20, 13).ToTicks()));
        TourRules(*state);
        ++played;
    });
    // Without this, a reader that refused nearly every tree would pass.
    EXPECT_GT(played, 800);
}

}  // namespace
}  // namespace myriad
