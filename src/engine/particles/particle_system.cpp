/*
 * Births, ages and draws sprite particles, all from within OnDraw. Play empties the list and sets
 * the start time; a draw then works out the emitter's age, lets CatchUp add the births since the
 * last draw and drop the dead, and passes the survivors to Draw. No particle is moved from frame
 * to frame: Draw computes its place, size and colour from its birth values and its age.
 */
#include "engine/particles/particle_system.h"

#include <cmath>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/gfx/camera.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/sprite_library.h"

namespace myriad {
namespace {

const Affine kUpsideDown{.yAxis = {0, -1}};

/// After a longer gap between two drawn frames nothing is known of the path that the emitter took.
constexpr double kLongestKnownGap = 1;

float Roll(Between range) { return LookRandom().Range(range.least, range.most); }

/// 0 to 1 over `length`, or 1 at once when that is 0.
float Ramp(float along, float length) { return along < length ? along / length : 1; }

}  // namespace

void ParticleSystem::Play() {
    particles.clear();
    // With prewarm the emitter begins as old as the longest life, so the first draw fills in the
    // births of that whole span.
    startTime = Now() - (settings.prewarm ? settings.life.most : 0);
    // A negative age marks the next draw as the first, which looks up the sprite and the camera
    // again and sends out the burst.
    drawnAge = -1;
}

double ParticleSystem::Now() const { return settings.usesRealTime ? Time::RealNow() : Time::Now(); }

void ParticleSystem::OnDraw(Painter& painter, const DrawState& state) {
    if (drawnAge < 0) {
        sprite = SpriteLibrary::Instance()->Find(settings.sprite);
        inWorld = Owner().FindAbove<Camera>() != nullptr;
    }
    const double age = Now() - startTime;
    DrawState upright = state;
    if (!inWorld) upright.transform = state.transform * kUpsideDown;
    CatchUp(age, upright.transform);
    if (sprite == nullptr) return;
    for (const Particle& particle : particles) {
        Draw(particle, static_cast<float>(age - particle.birth), painter, upright);
    }
}

void ParticleSystem::CatchUp(double age, const Affine& emitter) {
    const bool isFirst = drawnAge < 0;
    for (int i = 0; isFirst && i < settings.burst; ++i) Emit(0, emitter);

    // Births fall on the multiples of 1 / rate. Those that would be dead by now are left out.
    const double from = std::max({drawnAge, age - settings.life.most, 0.0});
    const double to = settings.duration > 0 ? std::min<double>(age, settings.duration) : age;
    const bool knowsPath = !isFirst && age - drawnAge < kLongestKnownGap;
    // Starts at the first multiple after `from`, so no birth repeats. At a rate of 10, going from
    // 0.25 to 0.5 gives counts 3, 4 and 5, born at 0.3, 0.4 and 0.5; the next draw starts at 6. A
    // rate of 0 never enters the loop, so nothing is divided by it.
    for (double count = std::floor(from * settings.rate) + 1; count <= to * settings.rate; ++count) {
        const double birth = count / settings.rate;
        Affine then = emitter;
        if (knowsPath) {
            // Spreads the births along the straight line between the two drawn origins: halfway
            // through the gap the share is 0.5. Only the origin is blended; the axes are those of
            // now.
            then.origin +=
                (drawnOrigin - emitter.origin) * static_cast<float>((age - birth) / (age - drawnAge));
        }
        Emit(birth, then);
    }

    // Comes after the births, so that a particle whose short life is already over is never drawn.
    std::erase_if(particles,
                  [age](const Particle& particle) { return age - particle.birth >= particle.life; });
    drawnAge = age;
    drawnOrigin = emitter.origin;
}

void ParticleSystem::Emit(double birth, const Affine& emitter) {
    const float direction = Roll(settings.direction);
    const Vec2 heading = Direction(direction);
    particles.push_back({.birth = birth,
                         .life = Roll(settings.life),
                         .position = Birthplace(heading) * settings.area * shapeScale / 2.0f,
                         .velocity = heading * Roll(settings.speed),
                         .size = Roll(settings.size),
                         .rotation = Roll(settings.rotation) + (settings.facesMotion ? direction : 0),
                         .spin = Roll(settings.spin),
                         .color = settings.color,
                         .emitter = emitter});
}

/// In the shape that reaches from -1 to 1.
Vec2 ParticleSystem::Birthplace(Vec2 heading) const {
    switch (settings.shape) {
        case ParticleSettings::Shape::kDisc: return LookRandom().InsideUnitCircle();
        case ParticleSettings::Shape::kBox: return {Roll({-1, 1}), Roll({-1, 1})};
        case ParticleSettings::Shape::kRing: break;
    }
    return heading;
}

void ParticleSystem::Draw(const Particle& particle, float age, Painter& painter, DrawState state) const {
    const float lived = age / particle.life;
    // Speed decays as exp(-drag * age), and this is its integral: with a drag of 2 a particle
    // never gets beyond half its starting speed in units. Without drag the formula would divide by
    // zero, so the plain age stands in.
    const float travel = settings.drag > 0 ? (1 - std::exp(-settings.drag * age)) / settings.drag : age;
    const Vec2 place =
        particle.position + particle.velocity * travel - Vec2{0, settings.gravity * age * age / 2};
    const float scale = particle.size * std::lerp(1.0f, settings.endScale, lived) / sprite->size.x;

    Color color = particle.color * Mix({}, settings.endTint, lived);
    color.a *= Ramp(lived, settings.fadeIn) * Ramp(1 - lived, settings.fadeOut);

    // The negative y scale turns the sprite over within the space where y points up; where
    // kUpsideDown was applied, the two flips cancel.
    state.transform = (settings.trails ? particle.emitter : state.transform) *
                      Affine::Compose(place, particle.rotation + particle.spin * age, {scale, -scale});
    painter.DrawSprite(*sprite, Rect::Around({0, 0}, sprite->size), {.color = color}, state);
}

}  // namespace myriad
