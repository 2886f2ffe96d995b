#pragma once

#include <span>

#include "engine/animation/animation_clock.h"
#include "engine/render/drawable.h"
#include "engine/render/effects/ribbon.h"

/// What lines and trails share: a picture laid lengthwise along some points.
class Stroke : public Drawable {
public:
    void Describe(Fields& fields) override;

    /// Plain colour when there is none.
    const SpriteFrame* sprite = nullptr;
    float width = 0.1f;
    /// The width at the far end, as a share of `width`.
    float taper = 1;
    Color color;
    /// Multiplies `color` at the far end.
    Color endTint;
    /// The length of one copy of the picture; at 0 one copy covers the whole.
    float tileLength = 0;
    /// Its `uvOffset` scrolls the picture and its `uvTiling` repeats it.
    Material material;

protected:
    void DrawAlong(Painter& painter, std::span<const Vec2> path, float widthScale, bool closed);

private:
    Ribbon ribbon;
};

/// A stroke through `points`, in the node's space (so pixels on a canvas) unless `worldSpace`.
class Line : public Stroke {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    std::vector<Vec2> points;
    /// Points and width are then world units, whatever the node does.
    bool worldSpace = false;
    bool closed = false;
    /// With `to`, the line runs there from `from`, or from its own node, instead.
    Ref<Node> from;
    Ref<Node> to;
};

/// A stroke from its node back along the way it came. Hiding the node clears it.
class Trail : public Stroke {
public:
    Trail();

    void Describe(Fields& fields) override;
    void OnEnable() override { clock.Locate(*node); }
    void OnDisable() override { Clear(); }
    void LateUpdate() override;
    void Draw(Painter& painter) override;

    void Clear();
    bool IsEmpty() const { return path.empty(); }

    /// How many seconds of the way show.
    float time = 0.3f;
    bool emitting = true;

private:
    AnimationClock clock;
    /// Newest first, in the world.
    std::vector<Vec2> path;
    std::vector<float> ages;
};
