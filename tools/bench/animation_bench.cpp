#include <benchmark/benchmark.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"

namespace myriad {
namespace {

/// A frame of a crowded map that is not drawn: 100 bodies of two layers, each with an emitter.
void AnimateUnseenBodies(benchmark::State& state) {
    AnimatorController body;
    body.State("strike",
               Clip::Loop(1).Rotate("arm", {{0.4f, 70}}).Move("", {{0.4f, {1, 0}}}).Event(0.4f, 21));
    body.NextLayer();
    body.State("plain");
    const AnimatorControllerPtr controller = body.Share();

    Engine engine;
    for (int i = 0; i < 100; ++i) {
        Object& object = engine.scenes.Root().CreateChild();
        object.CreateChild("arm").Add<ParticleSystem>(ParticleSettings{.sprite = "effects/dot", .rate = 30});
        object.Add<Animator>(controller).onEvent = [](int code) { benchmark::DoNotOptimize(code); };
    }
    for (auto _ : state) engine.Frame(1.0f / 60);
}
BENCHMARK(AnimateUnseenBodies);

}  // namespace
}  // namespace myriad
