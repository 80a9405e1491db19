#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"

namespace myriad {

struct Sprite;

/// A number that each particle draws for itself; one number stands for itself.
struct Between {
    constexpr Between(float only = 0) : Between(only, only) {}
    constexpr Between(float least, float most) : least(least), most(most) {}

    float least, most;
};

/// Lengths are in the units of the emitter's object: world units under a camera, canvas units elsewhere.
/// In both, angles are degrees anticlockwise from the right, so 90 is up on the screen.
struct ParticleSettings {
    enum class Shape { kDisc, kRing, kBox };

    std::string sprite;
    int burst = 0;       ///< Particles sent out at once, whenever the emitter is enabled.
    float rate = 0;      ///< Particles a second after that.
    float duration = 0;  ///< Seconds for which `rate` holds; 0 is for ever.
    Between life = 1;    ///< Seconds.

    Shape shape = Shape::kDisc;
    Vec2 area{0, 0};  ///< Width and height of the shape, in which particles are born.

    Between speed;              ///< A negative one draws the particles of a ring inward.
    Between direction{0, 360};  ///< For a ring, also the arc: its particles move along their radius.
    float gravity = 0;          ///< Downward acceleration; negative rises.
    float drag = 0;             ///< Speed falls to about a third every 1 / drag seconds.

    Between size = 1;    ///< Width at birth; the height follows the sprite.
    float endScale = 1;  ///< Of the size, at death.
    Between rotation;
    Between spin;              ///< Degrees a second.
    bool facesMotion = false;  ///< Points the sprite's right edge the way it was sent.

    Color color;
    Color endTint;        ///< Multiplies the colour more and more until death.
    float fadeIn = 0;     ///< Share of the life.
    float fadeOut = 0.5;  ///< Share of the life.

    bool trails = false;   ///< Particles stay where they were born when the emitter moves on.
    bool prewarm = false;  ///< Starts as if it had been running for a while.
    bool usesRealTime = false;
};

/// Emits sprites for looks alone. It works only while it is drawn: a particle's place follows from its age,
/// so after unseen frames it catches up at once.
class ParticleSystem final : public Component {
public:
    explicit ParticleSystem(ParticleSettings settings) : settings(std::move(settings)) {}

    /// Starts over, as being enabled does.
    void Play();
    /// For the particles born from now on.
    void SetStartColor(Color color) { settings.color = color; }

    Vec2 shapeScale{1, 1};  ///< Stretches the area of birth, but not the particles.

private:
    /// In the emitter's space with y up.
    struct Particle {
        double birth;  ///< Seconds after the emitter's start.
        float life;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        Color color;
        Affine emitter;  ///< The way to the canvas at birth.
    };

    void OnEnable() override { Play(); }
    void OnDraw(Painter& painter, const DrawState& state) override;

    double Now() const;
    void CatchUp(double age, const Affine& emitter);
    void Emit(double birth, const Affine& emitter);
    Vec2 Birthplace(Vec2 heading) const;
    void Draw(const Particle& particle, float age, Painter& painter, DrawState state) const;

    ParticleSettings settings;
    std::vector<Particle> particles;
    const Sprite* sprite = nullptr;
    double startTime = 0;
    double drawnAge = -1;  ///< The emitter's age when it was last drawn; negative before that.
    Vec2 drawnOrigin{0, 0};
    bool inWorld = false;
};

}  // namespace myriad
