#pragma once

#include "engine/animation/animation_clock.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/ramp.h"
#include "engine/render/effects/ribbon.h"

/// Forked lightning between two nodes. While it is `emitting` it strikes anew every `interval`,
/// each strike fading over its `lifetime`. Measures are world units.
class Bolt : public Drawable {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { clock.Locate(*node); }
    void OnDisable() override { strikes.clear(); }
    void LateUpdate() override;
    void Draw(Painter& painter) override;

    /// Its own node when empty.
    Ref<Node> from;
    Ref<Node> to;
    bool emitting = true;
    float interval = 0.05f;
    float lifetime = 0.11f;

    /// How often the trunk is halved: it has 2 to this power pieces.
    int generations = 5;
    /// How far it strays, as a share of its length.
    float chaos = 0.13f;
    int forks = 2;
    /// A soft strip, laid along the bolt once for its core and once, `glowWidth` times as wide, for
    /// its glow.
    const SpriteFrame* sprite = nullptr;
    FloatRange width{0.14f, 0.22f};
    Color color;
    Color glowColor = Color::Rgb(0x35a8ff);
    float glowIntensity = 1;
    float glowWidth = 4;

private:
    /// Only the seed is kept; the shape is worked out when it is drawn.
    struct Strike {
        int seed = 0;
        float age = 0;
    };
    struct Branch {
        Vec2 start;
        Vec2 end;
        int generations;
        float width;
        /// The width at the end, as a share.
        float taper;
        float alpha;
    };

    void DrawStrike(Painter& painter, const Strike& strike);
    void DrawBranch(Painter& painter, const Branch& branch, RandomSource& random);
    void Jag(const Branch& branch, RandomSource& random);

    AnimationClock clock;
    std::vector<Strike> strikes;
    Vec2 start;
    Vec2 end;
    std::vector<Vec2> path;
    Ribbon ribbon;
};
