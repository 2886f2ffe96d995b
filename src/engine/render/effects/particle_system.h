#pragma once

#include "engine/animation/animation_clock.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/ramp.h"

class Collider;

/// Emits and moves particles of one kind; an effect is a few of these on child nodes. Measures are
/// the node's local units. Every field may be changed while it runs. Hiding it removes its
/// particles, and showing it starts it again.
class ParticleSystem : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { clock.Locate(*node); }
    void Animate() override;
    void Draw(Painter& painter) override;

    /// These three act on the systems below this one too. `Play` starts emitting from the
    /// beginning, `Stop` lets the particles live out their time, and `Clear` removes them.
    void Play();
    void Stop();
    void Clear();
    /// Adds particles at once.
    void Emit(int count);

    /// Nothing is left to see and nothing more will come.
    bool IsFinished() const { return !isEmitting && particles.empty(); }
    int Count() const { return static_cast<int>(particles.size()); }

    // When.
    bool autoPlay = true;
    float delay = 0;
    /// Particles at the start, and again every `repeat` seconds if that is above 0.
    int burst = 0;
    float repeat = 0;
    /// Particles a second and per unit travelled, for `duration` seconds or, at 0, without end.
    float rate = 0;
    float rateOverDistance = 0;
    float duration = 0;
    /// Starts as if it had been running for a lifetime already.
    bool prewarm = false;
    int maxParticles = 300;
    AnimationClock clock;

    // Where, and which way. Particles from a `radius` that spread all round fly straight outwards.
    FloatRange radius;
    Vec2 box;
    float heading = 0;
    float spread = 360;
    /// Particles move with the node; by default only on a canvas.
    std::optional<bool> local;

    // How each one moves.
    FloatRange lifetime = 1;
    FloatRange speed;
    Ramp<float> speedOverLife;
    Vec2 gravity;
    /// Speed falls to about a third in 1 / `drag` seconds.
    float drag = 0;
    FloatRange angle;
    FloatRange spin;

    // How it looks. With `sprites`, each takes one of them.
    const SpriteFrame* sprite = nullptr;
    std::vector<const SpriteFrame*> sprites;
    /// The width; the height follows the picture, times `aspect`.
    FloatRange size = 0.3f;
    float aspect = 1;
    Ramp<float> sizeOverLife;
    /// Points the top of the picture where it flies, and lengthens it by `stretch` seconds' travel.
    bool align = false;
    float stretch = 0;
    /// Each takes a colour between `color` and `color2`, if that is given.
    Color color;
    std::optional<Color> color2;
    Gradient colorOverLife;
    Material material;

    // What it hits.
    LayerMask collidesWith;
    /// The share of a particle's width that can hit.
    float collisionSize = 0.5f;
    /// Flies on after a hit, and reports the next collider too.
    bool pierce = false;
    /// With what was hit and where, once for each particle that hits it.
    Signal<Collider&, Vec2> onCollision;

private:
    struct Particle {
        float Progress() const { return age / lifetime; }

        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 0;
        float angle = 0;
        float spin = 0;
        Color color;
        const SpriteFrame* sprite = nullptr;
        const void* lastHit = nullptr;
    };

    bool IsLocal() const { return local.value_or(clock.IsOnCanvas()); }
    /// How many units of the particles' space one of the node's is.
    float UnitScale() const;
    void Begin();
    void Simulate(float delta);
    void EmitDue(float delta);
    /// `worldOffset` is from where the node is now, and `age` how long ago it was due.
    void Spawn(Vec2 worldOffset = {}, float age = 0);
    Particle NewParticle(RandomSource& random) const;
    Vec2 StepOf(const Particle& particle, float delta) const;
    float WidthOf(const Particle& particle) const;
    void Collide(float delta);
    void DrawParticle(Painter& painter, const Particle& particle) const;

    std::vector<Particle> particles;
    bool isEmitting = false;
    /// Since the delay ended.
    float elapsed = 0;
    std::optional<float> nextBurst;
    /// The part of a particle that the rates have paid for so far.
    float owed = 0;
    std::optional<Vec2> lastPosition;
};
