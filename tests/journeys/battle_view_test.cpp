/*
 * Plays four final levels in a row from an edited save, checking texts on the way and sprites at
 * the end.
 */
#include "engine/core/log.h"
#include "journeys/journey.h"
#include "state/save/data_save.h"

namespace myriad {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST_F(Journey, EveryMapHasItsPicturesFitsItsTextsAndEndsInAnAwardPanel) {
    std::vector<std::string> logged;
    const LogRedirect log([&logged](LogLevel, std::string_view line) { logged.emplace_back(line); });
    EditSave([](DataSave& save) {
        // A saved wave of 12 makes 13 the first level played, where the loop below starts.
        save.saveGameBase.gameWave = 12;
        auto& roles = save.saveGameRole.listRoleBase;
        roles.clear();
        for (int kind = 1; kind <= 4; ++kind) {
            roles.push_back(std::make_shared<SaveRoleBase>(
                SaveRoleBase{.kind = kind, .power_level = 100, .energy_level = 300}));
        }
    });
    Start();

    // The levels follow one another in a single run, so the award panel is closed before the next
    // is awaited.
    for (int level = 13; level <= 16; ++level) {
        SCOPED_TRACE(level);
        WaitFor("第 " + std::to_string(level) + "-最终 关", 120);
        EXPECT_THAT(See().overflowing, IsEmpty());
        WaitFor("通关奖励", 120);
        Wait(0.3);
        EXPECT_TRUE(Sees("总伤害"));
        EXPECT_THAT(See().overflowing, IsEmpty());
        Tap("#closeAward");
        EXPECT_FALSE(Sees("通关奖励"));
    }
    // Covers the start and the four levels, since the redirect was set up before Start.
    EXPECT_THAT(logged, Not(Contains(HasSubstr("missing sprite"))));
}

}  // namespace
}  // namespace myriad
