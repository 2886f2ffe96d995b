#pragma once

#include "play/projectiles/helpers/uv_scroll.h"

class Bolt;
class Line;

/// An arc between two points of the world, with an optional effect at each end. The ends stay
/// where they were put, however the arc's owner moves.
class ElectricArc : public Component {
public:
    void Describe(Fields& fields) override;
    void Animate() override { PinEnds(); }

    /// Whether the end effects show.
    bool IsActived() const { return actived; }

    Ref<Node> rayMuzzle;
    Ref<Node> rayImpact;

protected:
    void ShowEnds(bool shown);
    void PlaceEnds(Vec2 start, Vec2 end);

private:
    void PinEnds();

    bool actived = false;
    Vec2 startPoint;
    Vec2 endPoint;
};

/// A straight arc with a flowing picture.
class Lightning : public ElectricArc {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    void SetLightning(Vec2 start, Vec2 end);
    /// Hides it.
    void SetLightning();

private:
    Ref<Line> lineRenderer;
    UVScroll scroll;
};

/// A forked arc. Its `Bolt` runs from `rayMuzzle` to `rayImpact`.
class LightningBolt : public ElectricArc {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;
    void Update() override { ApplyQuality(); }

    void SetLightning(Vec2 start, Vec2 end, bool showTipEffects = true);
    /// Lets the last strikes fade.
    void SetLightning();

    Ref<Bolt> lightningBolt;

private:
    void ApplyQuality();

    int lowEndGenerations = 5;
    int generationsFromTemplate = 0;
};

/// Keeps a line between two nodes while it is enabled.
class Line_Connect : public Component {
public:
    void Describe(Fields& fields) override;
    void LateUpdate() override;

    Ref<Line> lineRenderer;
    Ref<Node> pointA;
    Ref<Node> pointB;
};
