/*
 * Plays the animation clips of monster and role bodies and compares the codes they send, in order,
 * with fixed lists. Each test creates its bodies in the fixture's scene, and Play sets a status,
 * runs the engine and gathers what the relay passes on. Sound names are checked on the way, and
 * leftover errors fail the test at its end.
 */
#include <gmock/gmock.h>

#include "battle/bodies/role_event.h"
#include "battle/monsters/home_lode_base.h"
#include "battle/roles/perfab_home_role.h"
#include "engine/animation/animator.h"
#include "fixtures/state_fixture.h"
#include "platform/video/graphics_assets.h"
#include "scenes/battle/bodies/monster_bodies.h"
#include "scenes/battle/bodies/role_bodies.h"

namespace myriad {
namespace {

using Codes = std::vector<int>;

/// A base, so that the pictures outlive the fixture's engine.
struct Art {
    GraphicsAssets graphics{BuildFolder() / "assets"};
};

/// A state that never sends its closing code would freeze a fighter, and with it the level.
class BodyClips : private Art, public StateFixture {
protected:
    // The shipped tables are needed because Play looks up each sound name in them.
    BodyClips() : StateFixture(ShippedTables()) {}
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()) << "a drawing is missing"; }

    /// What the clip of a state sends in its first two and a half seconds.
    Codes Play(Animator& animator, RoleEvent& relay, int status) {
        Codes codes;
        // The callback refers to the local list, so it is cleared again before that list goes out
        // of scope.
        relay.callback = [&codes](int code) { codes.push_back(code); };
        animator.onSound = [](const std::string& name) {
            EXPECT_NE(ConfigDescription::configMusics().SoundEffect(name), "") << name;
        };
        animator.SetInteger("status", 0);
        animator.SetInteger("status", status);
        // One such long frame may hold several events, which must still arrive in their order.
        for (int frame = 0; frame < 10; ++frame) engine.Frame(0.25f);
        relay.callback = nullptr;
        return codes;
    }
};

TEST_F(BodyClips, EveryMonsterStateSendsItsCodes) {
    using enum MonsterAvatar;
    using enum HomeLodeBase::emStatusMonster;
    // Bodies are paired with avatars by position, so a list of another length stops the test here.
    ASSERT_EQ(std::ssize(MonsterBodies()), static_cast<int>(MA_IceBoss) + 1);
    for (int index = 0; const auto& source : MonsterBodies()) {
        SCOPED_TRACE(index);
        const auto avatar = static_cast<MonsterAvatar>(index++);
        const EnemyBodyControl& body = source.Create(engine.scenes.Root());
        const auto play = [&](int status) { return Play(*body.animator, *body.roleEvent, status); };

        EXPECT_EQ(play(SM_Born), Codes{-1});
        EXPECT_EQ(play(SM_Run), Codes{});
        EXPECT_EQ(play(SM_Behit), Codes{30});
        // The outer parentheses keep the comma in the list from splitting the macro's arguments.
        EXPECT_EQ(play(SM_Revive), (Codes{61, 60}));
        EXPECT_EQ(play(SM_Death), (Codes{101, 100}));
        // Round brackets make six codes of 23, where braces would make the two codes 6 and 23. The
        // tree sends 22 and 20, the rest 21 and 20.
        const Codes attack = avatar == MA_BombSpider ? Codes(6, 23) : Codes{avatar == MA_Tree ? 22 : 21, 20};
        EXPECT_EQ(play(SM_Attacking), attack);
        // Two bosses have codes for this state, and for the other monsters it must send nothing.
        const Codes ultimate = avatar == MA_FireBoss  ? Codes{50}
                               : avatar == MA_IceBoss ? Codes{71, 72, 73, 70}
                                                      : Codes{};
        EXPECT_EQ(play(SM_UltimateSkills), ultimate);
    }
}

TEST_F(BodyClips, EveryRoleAttackAndSkillSendsItsCodes) {
    using enum RoleBodyAvatar;
    constexpr int kAttack = PerfabHomeRole::SR_Working;
    constexpr int kSkill = PerfabHomeRole::SR_Flower_Skill;
    // The brave's attack has three frames, which close with 400, 401 and 500. The hunter's death
    // is expected to send nothing at all.
    const struct {
        RoleBodyAvatar avatar;
        int status;
        int frame;
        Codes codes;
    } cases[]{
        {RBA_brave, kAttack, 0, {300, 400}}, {RBA_brave, kAttack, 1, {301, 401}},
        {RBA_brave, kAttack, 2, {302, 500}}, {RBA_brave, kSkill, 2, {81, 80}},
        {RBA_flower, kAttack, 0, {51, 50}},  {RBA_flower, kSkill, 0, {81, 80}},
        {RBA_robot, kAttack, 0, {300, 500}}, {RBA_robot, kSkill, 0, {81, 80}},
        {RBA_hunter, kAttack, 0, {51, 50}},  {RBA_hunter, PerfabHomeRole::SR_Death, 0, {}},
    };
    for (const auto& [avatar, status, frame, codes] : cases) {
        RoleBody& body = RoleBodies().at(static_cast<int>(avatar)).Create(engine.scenes.Root());
        // The frame must be in place before Play sets the status, as it decides which codes the
        // attack sends.
        body.animator->SetInteger("frame", frame);
        // A role's body is its own relay, whereas a monster's body holds a separate one.
        EXPECT_EQ(Play(*body.animator, body, status), codes) << static_cast<int>(avatar);
    }
}

}  // namespace
}  // namespace myriad
