/*
 * Redeems gift codes and checks that each gift arrives once, survives a restart or waits in the
 * storehouse when it cannot be delivered. The fixture puts nine kinds of gift into one pack, and a
 * local service answers the codes. Redeem types a code, confirms it and waits for the answer;
 * TypeCode stops before confirming, for the test that closes the menu first. Gifts without room
 * and packs unknown to the table go into saveGiftPack, from where the storehouse panel claims them
 * later.
 */
#include "foundation/vt_utils.h"
#include "journeys/journey.h"
#include "standins/local_gift_service.h"
#include "state/global_role.h"
#include "tables/config_description.h"
#include "ui/gifts/gift_code_panel.h"

namespace myriad {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// One gift of every kind, all in the code that the local service grants for "WELCOME".
void AddEveryKind(ConfigDescription& tables) {
    using enum KindGift;
    ConfigGiftCode& table = tables.packageConfig.configGiftCode;
    // Which fields matter depends on the kind: the money stands in a text, where 1.13亿 is 113
    // million, while the essence is a plain number.
    table.treeGifts = {
        {.key = "money", .kind = KG_Money, .txt_value = "1.13亿"},
        {.key = "essence", .kind = KG_Score, .value = 70000},
        {.key = "sword", .kind = KG_WeaponOne, .name = {"训练短剑"}},
        {.key = "key", .kind = KG_ADFree},
        {.key = "robot", .kind = KG_Role, .value = 2, .value2 = 1, .name = {"robot"}},
        {.key = "card", .kind = KG_Collection, .value = 0, .txt_value = "陨铁断剑"},
        {.key = "points", .kind = KG_Evolution, .value = 50, .txt_value = "icons/evolution_point"},
        {.key = "dice", .kind = KG_ADDices, .value = 7, .icon = "icons/golden_dice"},
        {.key = "pet", .kind = KG_PetEggs, .txt_value = "小树苗", .icon = "pets/egg_tree"},
    };
    // The first key has no row in the table. The pack must still deliver the nine that follow.
    table.trees = {{.name = "启航礼包", .gifts = {"not in the table"}}};
    for (const ConfigGift& gift : table.treeGifts) table.trees[0].gifts.push_back(gift.key);
    // Leaves room in the team for the robot; with 0 it would have to wait in the storehouse.
    tables.homeConfig.configRoleData.initRoleCount = 5;
}

class Gifts : public Journey {
protected:
    // Options and table edits are set here because they have to be in place before a test calls
    // Start.
    Gifts() {
        options.app.localServices = true;
        EditTables(AddEveryKind);
    }

    void TypeCode(std::string_view code) {
        Tap("#open.menu");
        Tap("#open.giftCode");
        // An empty field must not be confirmed.
        EXPECT_FALSE(CanTap("#buttonConfirmGiftCode"));
        Tap("#inputFieldGiftCode");
        Game().Type(code);
    }
    void Redeem(std::string_view code) {
        TypeCode(code);
        Tap("#buttonConfirmGiftCode");
        // The answer comes from a service, not within the same frame as the tap.
        Wait(0.3);
    }
    /// Toasts come one by one.
    std::vector<std::string> AllToasts() {
        Wait(2.5);
        return TakeToasts();
    }

    /// All but the pet, whose form depends on the way it came.
    void ExpectEveryKindDelivered() {
        GlobalRole& state = GameState();
        // The whole division drops what is earned on the side: 113 million plus anything below a
        // million still gives 113. The essence below has the same slack, up to 9999.
        EXPECT_EQ(state.money() / 1'000'000, 113);
        EXPECT_EQ(state.score() / 10'000, 7);
        EXPECT_EQ(state.gameRolePackage.trees.at(0)->name, "训练短剑");
        // The key of the gift itself is what gets stored, here the word "key".
        EXPECT_EQ(state.store.ReadADFreeKey(), "key");
        EXPECT_TRUE(state.isFreeLookAD());
        EXPECT_EQ(state.listRoleData.back()->configRoleBase->name, "robot");
        EXPECT_TRUE(state.FindRoleCollection("陨铁断剑")->isExist());
        EXPECT_EQ(state.evolution(), 50);
        // A new save may already hold golden dice, so the 7 are added to its default.
        EXPECT_EQ(state.saveGameExplore().diceAD, DataSave{}.saveSimGame.saveGameExplore.diceAD + 7);
    }
};

TEST_F(Gifts, ACodeDeliversEveryKindOnceAndIsSaved) {
    Start();
    Redeem("WELCOME");
    for (const char* text :
         {"启航礼包", "1.13亿", "70000", "免广告特权", "[陨铁断剑]X1", "科技点X50", "金骰子X7", "小树苗+1"}) {
        EXPECT_TRUE(Sees(text));
    }
    // With room for each gift, the storehouse must not be mentioned.
    EXPECT_FALSE(Sees("礼包仓库"));
    Tap("收下");
    Tap("#close");

    Redeem("WELCOME");
    EXPECT_TRUE(SawToast("兑换码已经使用过了"));
    EXPECT_TRUE(CanTap("#buttonConfirmGiftCode"));

    // Starting again reads the save back, so the checks below see what was stored and not what was
    // still in memory.
    Start();
    ExpectEveryKindDelivered();
    EXPECT_EQ(GameState().CountPet(), 1);
    EXPECT_FALSE(CanTap("#buttonGift"));
}

// A starter gift without end, for a restart each.
TEST_F(Gifts, ACodePaysOnceAlsoAfterAKillOrARestart) {
    Start();
    Redeem("WELCOME");
    Tap("收下");
    // Ends the game without an orderly quit. The gifts and the used code must have been saved
    // before this point.
    Kill();
    Start();
    Redeem("WELCOME");
    EXPECT_TRUE(SawToast("兑换码已经使用过了"));
    RestartAt("2026-03-20T12:00:10");
    Redeem("WELCOME");
    EXPECT_TRUE(SawToast("兑换码已经使用过了"));
    EXPECT_FALSE(Sees("收下"));
    // A second payment would make this 226.
    EXPECT_EQ(GameState().money() / 1'000'000, 113);
    EXPECT_EQ(GameState().evolution(), 50);
}

TEST_F(Gifts, TheSettingsFileNamesTheServiceAndItsAuthority) {
    // A second service with its own address, certificate and code. Local services are switched off
    // below, so the code can be redeemed only if the address and the authority are taken from the
    // settings file.
    const LocalGiftService service({GiftOffer{"ELSEWHERE", {"启航礼包"}}},
                                   dataFolder.Path() / "elsewhere.json");
    const std::string authority = dataFolder.Path() / "authority.pem";
    const std::string file = dataFolder.Path() / "settings.json";
    VTUtils::WriteText(authority, service.Server().Certificate());
    // The address is written with a slash at its end, which must not spoil the request.
    VTUtils::WriteText(file, R"({"gift_service":{"url":")" + service.Server().Url() + R"(/","ca_file":")" +
                                 authority + R"("}})");
    options.app.localServices = false;
    options.app.settings = Settings::Load(file);
    Start();
    Redeem("ELSEWHERE");
    ExpectEveryKindDelivered();
}

TEST_F(Gifts, AnAuthorityThatIsNoPlainFileStopsTheStart) {
    options.app.localServices = false;
    // The first never comes to an end when read, the second is a folder. Both must stop the start
    // with a message that names the file.
    for (const char* file : {"/dev/zero", "/"}) {
        options.app.settings.gift_service = {.url = "https://127.0.0.1:1", .ca_file = file};
        EXPECT_THAT([this] { Start(); }, testing::ThrowsMessage<std::runtime_error>(
                                             HasSubstr(std::string("ca_file cannot be read: ") + file)));
    }
}

// Uses the plain Journey because the Gifts fixture would replace the gift table that is to be
// checked.
TEST_F(Journey, EveryLocalGiftCodeIsInTheGiftTable) {
    Start();
    for (const GiftOffer& offer :
         LocalGiftService::LoadOffers(options.app.assetsFolder + "/standins/gift_codes.json")) {
        for (const std::string& code : offer.gifts) {
            EXPECT_NE(ConfigDescription::configPackage().configGiftCode.findCode(code), nullptr) << code;
        }
    }
}

TEST_F(Gifts, AnAnswerIsOpenedAfterTheMenuHasClosed) {
    Start();
    TypeCode("WELCOME");
    // No frame may pass in between, or the answer would be there already.
    Object& root = SceneTree::Instance()->Root();
    // Confirms on the panel itself, since a tap would let frames pass. The answer then arrives
    // while the menu is hidden and must still open the gift window.
    root.FindBelow<GiftCodePanel>()->Confirm();
    root.Find("layerGameMenu")->Hide();
    WaitFor("收下", 1);
    ExpectEveryKindDelivered();
}

TEST_F(Gifts, WhatFindsNoRoomWaitsInTheStorehouse) {
    int places = 0;
    // `places` is captured by reference: the value set further down takes effect when RestartAt
    // prepares the tables again. The role count replaces the 5 of the fixture.
    EditTables([&](ConfigDescription& tables) {
        tables.homeConfig.configRoleData.count_package = places;
        tables.homeConfig.configRoleData.initRoleCount = 0;
    });
    Start();
    Redeem("WELCOME");
    EXPECT_TRUE(Sees("已存入礼包仓库"));
    // Only the sword and the robot need a place. The other gifts are paid at once.
    EXPECT_THAT(Save().saveGiftPack.listGifts,
                ElementsAre(SaveGiftOne{"启航礼包", "sword"}, SaveGiftOne{"启航礼包", "robot"}));
    Tap("收下");
    Tap("#close");
    Tap("#buttonGift");
    Tap("全部领取");
    // Two gifts wait but one message appears: claiming stops at the first gift that finds no room.
    EXPECT_THAT(AllToasts(), ElementsAre("装备栏已满，请整理后，再尝试领取！"));

    places = 1;
    RestartAt("2026-03-20T12:00:10");
    Tap("#buttonGift");
    // Takes away the toasts of the start, so that the next list holds those of the claim alone.
    AllToasts();
    Tap("全部领取");
    // The one free place takes the sword; the robot is refused and stays.
    EXPECT_THAT(AllToasts(),
                ElementsAre("领取礼包成功,获得[训练短剑]", "角色栏已满，请留出空位后，再尝试领取！"));
    Tap("#close");
    Tap("#buttonGift");
    EXPECT_FALSE(Sees("启航礼包-sword"));
    EXPECT_TRUE(Sees("启航礼包-robot"));
}

TEST_F(Gifts, AnUnknownCodeIsKeptAndClaimedWholeOnceTheTableKnowsIt) {
    // Stored as a whole pack, as if it had come when the table did not know it. The table has it
    // now, so it can be claimed, while the pack of "SUPPLY" remains unknown.
    EditSave([](DataSave& save) { save.saveGiftPack.AddKey("启航礼包"); });
    Start();
    Redeem("SUPPLY");
    Tap("收下");
    Tap("#close");
    Tap("#buttonGift");
    Wait(0.2);
    EXPECT_TRUE(Sees("未知礼包-远征补给"));
    Tap("全部领取");
    const auto toasts = AllToasts();
    // One toast for each of the nine gifts. Neither the key without a row nor the unknown pack
    // adds one.
    EXPECT_EQ(toasts.size(), 9u);
    EXPECT_THAT(toasts, testing::IsSupersetOf(
                            {"领取礼包成功,获得[金币X1.13亿]", "领取礼包成功,获得[陨铁断剑]X1", "小树苗+1"}));
    ExpectEveryKindDelivered();
    // A pet claimed from the storehouse goes into the cultivation list and not to the pets that
    // CountPet counts.
    EXPECT_EQ(GameState().CountPet(), 0);
    EXPECT_FALSE(GameState().saveGameCultivation().listCultivationPet.at(0)->listEntrys.empty());
    EXPECT_THAT(Save().saveGiftPack.listGifts, IsEmpty());
    EXPECT_THAT(Save().saveGiftPack.listKeys, ElementsAre("远征补给"));
    EXPECT_FALSE(CanTap("领取"));
}

TEST_F(Gifts, AClaimThatFailsKeepsItsGiftAndSaysWhy) {
    // The save holds the gift "odd". The first table lacks it, the next two give it a name that
    // does not exist, and the last gives a role without a name.
    const std::pair<ConfigGift, const char*> cases[] = {
        {{.key = "another"}, "礼包不存在，请更新最新客户端，再领取！"},
        {{.key = "odd", .kind = KindGift::KG_Collection, .txt_value = "?"},
         "藏品不存在，请更新客户端后再尝试！"},
        {{.key = "odd", .kind = KindGift::KG_PetEggs, .txt_value = "?"},
         "物品不存在，请更新客户端后再尝试！"},
        {{.key = "odd", .kind = KindGift::KG_Role}, "礼包错误！请联系客服！"},
    };
    EditSave([](DataSave& save) { save.saveGiftPack.AddGift("code", "odd"); });
    Start();
    Tap("#buttonGift");
    for (const auto& [gift, reason] : cases) {
        ConfigDescription::Instance()->packageConfig.configGiftCode.treeGifts = {gift};
        // Needed after the table is replaced, so that the claim looks the gift up among the new
        // rows.
        ConfigDescription::Instance()->init();
        Tap("领取");
        EXPECT_THAT(AllToasts(), ElementsAre(reason));
        // The gift has to stay after each refusal, because the next case claims the same one
        // again.
        EXPECT_EQ(Save().saveGiftPack.listGifts.size(), 1u);
    }
}

}  // namespace
}  // namespace myriad
