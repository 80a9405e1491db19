#include <gtest/gtest.h>

#include "engine/engine.h"
#include "foundation/scene/bezier_utils.h"
#include "foundation/scene/removal_events.h"
#include "foundation/scene/scene_singleton.h"

namespace myriad {
namespace {

struct Service final : SceneSingleton<Service> {};

TEST(SceneSingleton, TheFirstCopySurvivesLoadsAndEndsWithTheGame) {
    for (const bool askFirst : {true, false}) {
        Engine engine;
        engine.scenes.Register("scene", []() -> Object& {
            Object& root = Object::Create();
            root.CreateChild().Add<Service>();
            return root;
        });
        const auto load = [&] {
            engine.scenes.Load("scene");
            engine.Frame(0.01f);
        };
        EXPECT_EQ(Service::Existing(), nullptr);
        if (!askFirst) load();
        const Ref<Service> first = Service::Instance();
        load();
        load();
        EXPECT_EQ(&Service::Instance(), first.Get());
        EXPECT_EQ(engine.scenes.Root().FindAll<Service>().size(), 1u);
    }
}

TEST(DeathEvent, RemovesItsSenderOrElseItself) {
    Engine engine;
    const Ref<DeathEvent> event = engine.scenes.Root().CreateChild().Add<DeathEvent>();
    event->gameObjectSender = engine.scenes.Root().CreateChild();
    event->OnEventDestory();
    engine.Frame(0.01f);
    ASSERT_TRUE(event);
    EXPECT_FALSE(event->gameObjectSender);
    event->OnEventDestory();
    engine.Frame(0.01f);
    EXPECT_FALSE(event);
}

TEST(BezierCurve, WeighsItsFourPoints) {
    EXPECT_EQ(BezierUtils::BezierCurve({64, 0}, {0, 64}, {128, 0}, {0, 128}, 0.25f), Vec2(27 + 18, 27 + 2));
}

}  // namespace
}  // namespace myriad
