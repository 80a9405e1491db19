/*
 * Hires team members from the headhunters' panel and tests the price of a search, the filter and
 * the automatic refresh. The fixture fixes the prices and the size of the team; OpenWith then
 * starts the game with a given amount of essence and opens the panel. OfferedCandidates hands out
 * the live candidates, so a test can change one in place and see how the next search treats it.
 * Searches reads the day's count from the save, and the price of the next search follows from it.
 */
#include "foundation/text/format.h"
#include "journeys/team_journey.h"
#include "ui/screens/headhunters/hiring.h"

namespace myriad {
namespace {

using testing::HasSubstr;

/// A team of two at most. The day's searches cost 100, 150, 200 and so on.
class HeadhuntersJourney : public TeamJourney {
protected:
    HeadhuntersJourney() {
        EditTables([](ConfigDescription& tables) {
            ConfigRoleData& roles = tables.homeConfig.configRoleData;
            roles.initRoleCount = 2;
            roles.moneyHire = 100;
            roles.moneyHireAdd = 50;
            roles.moneyHireMax = 0;
        });
    }

    void OpenWith(const BigInteger& essence) {
        StartAtPeace();
        SetEssence(essence);
        Tap("#buttonHire");
    }

    /// Taps a slider at a share of its width.
    void Slide(const char* name, float share) {
        Wait(0.2);
        // The result of find is used unchecked, so the slider has to be on screen.
        const Rect area = std::ranges::find(See().controls, name, &SeenControl::name)->rect;
        Game().Tap(area.Min() + area.Size() * Vec2{share, 0.5f});
    }
    int Searches() { return Save().saveNewRole.countHire; }
};

TEST_F(HeadhuntersJourney, AHireJoinsTheFightUntilTheTeamIsFull) {
    Grant(emEvolutionHomeClass::EHC_Honters_Amount, 2);
    Start();
    Tap("#buttonHire");
    const auto offers = OfferedCandidates();
    // Stops the test here if the evolution did not bring three offers, since offers[1] is read
    // further down.
    ASSERT_EQ(offers.size(), 3);

    Tap("雇佣");
    EXPECT_TRUE(Sees("已雇佣"));
    EXPECT_TRUE(Sees("队员人数(2/2)"));
    // The object on the battlefield appears some time after the hire, so the test waits up to 5
    // seconds for it.
    WaitUntil([] { return static_cast<bool>(GameState().listRoleData.at(1)->perfabHomeRole); }, 5);
    Tap("雇佣");
    EXPECT_TRUE(Toasts("队伍人员达到上限!"));
    // The refused candidate must stay free, or the player would lose the offer without getting the
    // role.
    EXPECT_FALSE(offers[1]->isUsed);

    RestartAt("2026-03-20T12:01:00");
    ASSERT_EQ(Save().saveGameRole.listRoleBase.size(), 2);
    // Compares a figure of the candidate, to show that the role in the save is the one that was
    // hired.
    EXPECT_EQ(Save().saveGameRole.listRoleBase[1]->DoubleValue, offers[0]->DoubleValue);
    EXPECT_TRUE(OfferedCandidates().at(0)->isUsed);
}

// The evolution adds 3400 to the chance, 22000 to the damage and a quarter to the attack speed. 4157 and
// 33771 per 10000: rounding would make 41.6 and 337.7 of them, cutting 41 and 337.
TEST_F(HeadhuntersJourney, AHiredRoleShowsTheFiguresOfItsCardOnEveryScreen) {
    // With the candidate's own values this makes 3400 + 757 = 4157 and 22000 + 11771 = 33771.
    Grant(emEvolutionRoleClass::ERC_Attack_Double_Percent, 3400);
    Grant(emEvolutionRoleClass::ERC_Attack_Double_value, 22000);
    Grant(emEvolutionRoleClass::ERC_Attack_Speed_Percent, 2500);
    EditSave([](DataSave& save) {
        // The offers date from the morning of the day on which the game starts, so this candidate
        // is still there when the panel opens.
        save.saveNewRole = {.time = DateTime(2026, 3, 20, 8).ToTicks()};
        save.saveNewRole.listNewRoles.push_back(std::make_shared<SaveNewRoleOne>(SaveNewRoleOne{
            .kind = 2, .grow = 1, .AttackSpeed = 200, .DoublePercent = 757, .DoubleValue = 11771}));
    });
    Start();
    Tap("#buttonHire");
    // Taken before the hire, because the other screens are compared with what the card promised.
    const std::string card = TextOf("textData");
    EXPECT_THAT(card, HasSubstr("暴击几率:41.57%\n暴击伤害:337.71%"));
    Tap("雇佣");
    Tap("#close");
    std::vector<Rect> cards;
    for (const SeenControl& control : See().controls) {
        if (control.name == "roleCard") cards.push_back(control.rect);
    }
    ASSERT_EQ(cards.size(), 2u);
    // The second card is the hired role; the first belongs to the one already in the team.
    Game().Tap(cards[1].Min() + cards[1].Size() * 0.5f);
    // The three figures are put together in the wording of the card, so the same text must occur
    // there in one piece.
    EXPECT_THAT(card, HasSubstr(Format("攻击速度:{0}\n暴击几率:{1}\n暴击伤害:{2}", TextOf("textInfoData[3]"),
                                       TextOf("textInfoData[4]"), TextOf("textInfoData[5]"))));
    EXPECT_TRUE(Sees("暴击几率"));

    Tap("#close");
    Tap("#tab.package");
    Tap("#listHeadView[1]");
    EXPECT_EQ(TextOf("textLocalAttribute[2]"), "41.57%");
    EXPECT_EQ(TextOf("textLocalAttribute[3]"), "337.71%");
}

TEST_F(HeadhuntersJourney, SearchesGrowDearerUntilTheNextDay) {
    OpenWith(300);
    const auto first = OfferedCandidates();
    Tap("#buttonBuy");
    EXPECT_NE(OfferedCandidates(), first);
    Tap("#buttonBuy");
    // 300 - 100 - 150 = 50, while the third search would cost 200.
    EXPECT_EQ(Essence(), 50);
    EXPECT_FALSE(CanTap("#buttonBuy"));

    Game().Quit();
    EditSave([](DataSave& save) { save.time = 0; });
    RestartAt("2026-03-21T00:10:00");
    Tap("#buttonHire");
    // The count of the day has started over, so the price is 100 again instead of 200.
    EXPECT_TRUE(Sees("搜寻 100"));
}

TEST_F(HeadhuntersJourney, ASearchAsksFirstOnlyWhenAFilterThatThePlayerSetIsMet) {
    struct Case {
        // Kinds count from 1 and can_play from 0: the list with false in front excludes kind 1 and
        // still wants the flower. The untouched filter would fit as well but must not ask, because
        // the player did not set it.
        const char* what;
        SaveHeadhunter filter;
        bool isHired, asks;
    };
    // The candidate on offer is a flower (kind 2) of star level 2 and growth grade 1.
    const Case cases[] = {
        {"the filter as it comes", {}, false, false},
        {"stars", {.value_star = 2}, false, true},
        {"grade", {.value_quality = 1}, false, true},
        {"kinds", {.can_play = {false, true, true, true}}, false, true},
        {"stars beyond the candidate", {.value_star = 3}, false, false},
        {"kinds, but hired", {.can_play = {false, true, true, true}}, true, false},
    };
    OpenWith(1'000'000);
    for (const auto& [what, filter, isHired, asks] : cases) {
        GameState().dataSave.saveHeadhunter = filter;
        // The candidate is overwritten in place below, so the panel's own offer changes with it.
        const auto offers = OfferedCandidates();
        *offers.at(0) = {.kind = 2, .level = 2, .grow = 1, .isUsed = isHired};
        const int searches = Searches();
        Tap("#buttonBuy");
        EXPECT_EQ(static_cast<bool>(Sees("有自定义高级队员筛选提醒!\n您确定要刷新队员吗?")), asks) << what;
        if (asks) {
            Tap("取消");
            // Saying no must cost no search and keep the offers. The second tap asks again and is
            // confirmed, so each case ends with exactly one search more.
            EXPECT_EQ(Searches(), searches) << what;
            EXPECT_EQ(OfferedCandidates(), offers) << what;
            Tap("#buttonBuy");
            Tap("确定");
        }
        EXPECT_EQ(Searches(), searches + 1) << what;
    }
}

TEST_F(HeadhuntersJourney, TheAutomaticRefreshStopsAtTheWantedKind) {
    OpenWith(1'000'000);
    // Switches off three of the four kinds. Index 2 is left, which is kind 3.
    for (const char* kind : {"#toggleHunters[0]", "#toggleHunters[1]", "#toggleHunters[3]"}) Tap(kind);
    OfferedCandidates()[0]->kind = 3;
    Tap("自动刷新");
    Tap("#buttonBuy");
    Wait(2);
    EXPECT_TRUE(Toasts("找到合适的候选队员"));
    EXPECT_EQ(OfferedCandidates()[0]->kind, 3);
    const int searches = Searches();
    // The candidate on offer already fits, yet the refresh has to search at least once.
    EXPECT_GE(searches, 1);
    // n searches cost 100n + 25n(n - 1): for three that is 300 + 150 = 450, the same as 100 + 150
    // + 200.
    EXPECT_EQ(Essence(), 1'000'000 - 100 * searches - 25 * searches * (searches - 1));
}

TEST_F(HeadhuntersJourney, AHopelessRefreshEndsByHandOrWithTheEssence) {
    OpenWith(1'000'000);
    // Asks for the highest star level, so that the refresh practically does not find anyone before
    // it is stopped.
    Slide("sliderStar", 0.99f);
    const auto startRefresh = [this] {
        Tap("自动刷新");
        Tap("#buttonBuy");
    };
    const std::pair<const char*, const char*> stops[] = {
        {"#buttonBuy", "自动刷新已停止"}, {"#toggleHunters[0]", "修改了设定"}, {"自动刷新", ""}};
    for (const auto& [control, toast] : stops) {
        startRefresh();
        Tap(control);
        // Read right after the stop and compared again once the toast has been looked for; a
        // refresh still running would have raised it.
        const int searches = Searches();
        EXPECT_TRUE(Toasts(toast));
        EXPECT_EQ(Searches(), searches) << control;
    }

    startRefresh();
    // The essence is not refilled between the runs. From a million, 198 searches cost 994950 and
    // leave 5050, less than the 10000 for the next.
    Wait(5);
    EXPECT_TRUE(Toasts("不足，自动刷新停止。"));
    EXPECT_GE(Essence(), 0);
    EXPECT_LT(Essence(), GameState().scoreHire());
}

TEST_F(HeadhuntersJourney, TheTopGradeCanBeAskedForOnlyWithNineStars) {
    // Stars count from 0, so 8 stands for nine stars, the level at which grade 4 may be chosen.
    EditSave([](DataSave& save) { save.saveHeadhunter = {.value_star = 8, .value_quality = 4}; });
    OpenWith(0);
    EXPECT_EQ(TextOf("textQuality"), "神话");
    Slide("sliderStar", 0.01f);
    Slide("sliderQuality", 0.99f);
    EXPECT_EQ(Save().saveHeadhunter.value_star, 0);
    // With the stars at their lowest, the far end of the slider reaches only grade 3.
    EXPECT_EQ(Save().saveHeadhunter.value_quality, 3);
}

}  // namespace
}  // namespace myriad
