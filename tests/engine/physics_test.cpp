/*
 * Runs bodies, triggers and path agents on a small square ground and checks where they end up. An
 * agent steers its body towards the body set as its destination, round the obstacles that the
 * graph learned in its last scan. Tests therefore place obstacles, scan, send the agents and then
 * run the engine one physics step per frame. Many checks run after each step, since a wrong move
 * in between would not show at the end.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/paths/path_agent.h"
#include "engine/paths/path_graph.h"
#include "engine/paths/path_obstacle.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace myriad {
namespace {

using testing::ElementsAre;

constexpr Rect kGround{-5, -5, 10, 10};
constexpr Rigidbody2D::Shape kWalker{.radius = 0.3f};
// Touches no layer, so bodies of this shape pass through others. Tests use it for goals, and for
// agents that should be kept apart by steering alone.
constexpr Rigidbody2D::Shape kGhost{.radius = 0.3f, .touches = 0};

class Ground : public testing::Test {
protected:
    Rigidbody2D& Body(Vec2 place, Rigidbody2D::Shape shape = kWalker) {
        auto& body = field.CreateChild().Add<Rigidbody2D>(shape);
        body.SetPosition(place);
        return body;
    }

    // Returns the agent so that a test can change its speed or spacing before the first step.
    static PathAgent& Send(Rigidbody2D& body, Rigidbody2D& goal) {
        auto& agent = body.Owner().Add<PathAgent>(body);
        agent.destination = goal;
        agent.maxSpeed = 3;
        return agent;
    }

    PathObstacle& Obstacle(Vec2 place, float radius) {
        Object& object = field.CreateChild();
        object.position = place;
        return object.Add<PathObstacle>(radius);
    }

    // An ASSERT inside the check leaves just the check, so the run goes on to its end after a
    // failure.
    void Run(
        float seconds, const std::function<void()>& check = [] {}) {
        for (float t = 0; t < seconds; t += Time::kPhysicsStep) {
            engine.Frame(Time::kPhysicsStep);
            check();
        }
    }

    static float Gap(const Rigidbody2D& a, const Rigidbody2D& b) {
        return glm::distance(a.Position(), b.Position());
    }

    static float LeastGap(const std::vector<Rigidbody2D*>& bodies) {
        // The ground's width is the answer for fewer than two bodies. The loops below visit each
        // pair once.
        float least = kGround.width;
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j) least = std::min(least, Gap(*bodies[i], *bodies[j]));
        }
        return least;
    }

    Engine engine;
    // World and graph are components of this object, and bodies and obstacles are its children, so
    // it has to be declared first of these.
    Object& field = engine.scenes.Root().CreateChild();
    PhysicsWorld& world = field.Add<PhysicsWorld>();
    PathGraph& graph = field.Add<PathGraph>(kGround);
};

TEST_F(Ground, ATriggerReportsAKinematicBodyOfItsLayersComingAndGoing) {
    std::vector<std::string> heard;
    Rigidbody2D& area = Body({0, 0}, {.radius = 1, .isTrigger = true, .touches = 1});
    area.onTriggerEnter = [&](Rigidbody2D& other) { heard.push_back("+" + other.Owner().name); };
    area.onTriggerExit = [&](Rigidbody2D& other) { heard.push_back("-" + other.Owner().name); };

    Rigidbody2D& visitor = Body({-2, 0});
    visitor.Owner().name = "visitor";
    visitor.SetKinematic(true);
    visitor.velocity = {2, 0};
    // Stands inside the trigger from the start and touches everything, yet is not reported: the
    // trigger's own choice of layers decides.
    Body({0, 0}, {.layer = 2, .touches = 0xffff});
    Run(2);

    // The visitor moves from -2 to 2. With radii of 1 and 0.3 it enters near -1.3 and leaves near
    // 1.3, so it is heard of once each way.
    EXPECT_THAT(heard, ElementsAre("+visitor", "-visitor"));
    EXPECT_NEAR(glm::length(area.Position()), 0, 1e-3);
}

TEST_F(Ground, AFrozenBodyHoldsAgainstAWalkerButNoTwoStayOnOneSpot) {
    Rigidbody2D& post = Body({3, 3});
    post.isFrozen = true;
    Body({2, 3}).velocity = {2, 0};
    std::vector<Rigidbody2D*> pile;
    for (int i = 0; i < 8; ++i) pile.emplace_back(&Body({-2, -2}))->isFrozen = true;
    Run(1);

    EXPECT_NEAR(glm::distance(post.Position(), {3, 3}), 0, 0.02);
    // Eight frozen bodies share one exact spot, where no direction leads apart. They must still
    // separate to nearly their full 0.6.
    EXPECT_GT(LeastGap(pile), 0.5f);
}

TEST_F(Ground, AnAgentLeavesAPocketByItsMouthAndNeverEntersAnObstacle) {
    // A cup that opens to the left, with the goal behind its bottom.
    std::vector<Vec2> stones{{1, -1}, {1, 0}, {1, 1}};
    for (const float x : {0.f, -1.f}) stones.insert(stones.end(), {{x, -1.7f}, {x, 1.7f}});
    for (const Vec2 stone : stones) Obstacle(stone, 0.5f);
    // Obstacles count from the scan on, so it comes after the last stone and before the walker is
    // sent.
    graph.Scan();
    Rigidbody2D& goal = Body({3, 0}, kGhost);
    Rigidbody2D& walker = Body({0, 0});
    Send(walker, goal);

    Run(4, [&] {
        // The radii add up to 0.8; the rest is tolerance for a walker that brushes past a stone.
        for (const Vec2 stone : stones) ASSERT_GT(glm::distance(walker.Position(), stone), 0.75f);
    });
    EXPECT_LT(Gap(walker, goal), 0.1f);
}

TEST_F(Ground, EveryWalkAmongScatteredObstaclesArrives) {
    // The second all but touches the edge, and the last two overlap.
    for (const Vec2 stone : {Vec2{-2, 2}, {4.1f, 0}, {0, 0}, {1, -2.5f}, {1.8f, -3.2f}})
        Obstacle(stone, 0.5f);
    graph.Scan();
    const auto anywhere = [&] {
        // A random point may lie inside an obstacle, where no walk could start or end, so it is
        // moved to the nearest free place.
        return graph.NearestWalkable({RuleRandom().Range(-5.f, 5.f), RuleRandom().Range(-5.f, 5.f)});
    };
    std::vector<std::pair<Rigidbody2D*, Rigidbody2D*>> walks;
    for (int i = 0; i < 200; ++i) {
        // Ghosts at both ends, so 200 walks at once cannot block each other and a late arrival is
        // the fault of the path.
        const auto [walker, goal] = walks.emplace_back(&Body(anywhere(), kGhost), &Body(anywhere(), kGhost));
        Send(*walker, *goal);
    }
    Run(6);
    for (const auto& [walker, goal] : walks) EXPECT_LT(Gap(*walker, *goal), 0.1f);
}

TEST_F(Ground, ACrowdSharesOneSearchUntilAScanFindsAChange) {
    PathObstacle& wall = Obstacle({0, 0}, 2);
    Obstacle({0, 2.5f}, 1);
    graph.Scan();
    Rigidbody2D& goal = Body({4, 0}, kGhost);
    // Slow enough to be still on the way when the test ends: 1.5 s at 0.5 is less than one unit of
    // the 8.
    for (int i = 0; i < 30; ++i) Send(Body({-4, RuleRandom().Range(-1.f, 1.f)}), goal).maxSpeed = 0.5f;
    Run(0.5f);
    // Nothing has changed, so this scan must not cost a new search.
    graph.Scan();
    Run(0.5f);
    EXPECT_EQ(graph.SearchCount(), 1);

    wall.radius = 1.5f;
    // Brings the smaller radius into the graph, and the whole crowd then shares one more search.
    wall.UpdateGraph();
    Run(0.5f);
    EXPECT_EQ(graph.SearchCount(), 2);
}

TEST_F(Ground, AgentsThatCannotCollideKeepTheirDistance) {
    Rigidbody2D& goal = Body({4, 0}, kGhost);
    std::vector<Rigidbody2D*> team;
    for (int i = 0; i < 5; ++i) {
        // All five start on the same spot and cannot collide, so spacing alone has to pull them
        // apart. They stop within 1.1 of the goal, which leaves them room to stand side by side.
        team.push_back(&Body({-4, 0}, kGhost));
        PathAgent& agent = Send(*team.back(), goal);
        agent.spacing = 0.7f;
        agent.endReachedDistance = 1.1f;
    }
    Run(6);
    EXPECT_GT(LeastGap(team), 0.3f);
    for (const Rigidbody2D* member : team) EXPECT_LT(Gap(*member, goal), 1.2f);
}

TEST_F(Ground, StoppedAgentsFanOutRoundTheirTargetAndStayAsNearToIt) {
    Rigidbody2D& target = Body({0, 2});
    std::vector<Rigidbody2D*> bodies;
    for (const float x : {-0.1f, 0.0f, 0.1f}) {
        PathAgent& agent = Send(*bodies.emplace_back(&Body({x, 0}, kGhost)), target);
        agent.spacing = 1;
        agent.isStopped = true;
        // Stopped agents may still step aside, but round this point: they start about 2 from the
        // target and must end at that distance, at least 0.9 apart.
        agent.edgesRound = target.Position();
    }
    Run(3);
    EXPECT_GT(LeastGap(bodies), 0.9f);
    for (const Rigidbody2D* body : bodies) EXPECT_NEAR(Gap(*body, target), 2, 0.01f);
}

TEST_F(Ground, AWalkerWedgedAmongStandingBodiesFindsAWayRound) {
    Obstacle({0, 0.9f}, 0.5f);
    graph.Scan();
    // Placed after the scan. The two bodies fill y from -1.2 to 0 across the straight way, and the
    // 0.4 left below the obstacle is too narrow for a walker 0.6 wide.
    for (const float y : {-0.3f, -0.9f}) Body({0, y}).isFrozen = true;
    Rigidbody2D& goal = Body({3, -0.6f}, kGhost);
    Rigidbody2D& walker = Body({-2, -0.6f});
    Send(walker, goal);
    Run(8);
    EXPECT_LT(Gap(walker, goal), 0.1f);
}

TEST_F(Ground, NobodyIsPushedOffIt) {
    Rigidbody2D& victim = Body({4.5f, 0});
    // Has no destination; the agent is there to hold its body on the ground.
    victim.Owner().Add<PathAgent>(victim);
    Rigidbody2D& ram = Body({3, 0}, {.radius = 1});
    ram.SetKinematic(true);
    ram.velocity = {1, 0};
    // The ram ends at x 5 and would push the victim to 6.3, but the ground ends at 5.
    Run(2, [&] { ASSERT_LE(victim.Position().x, 5.01f); });
}

}  // namespace
}  // namespace myriad
