#pragma once

#include "play/projectiles/helpers/uv_scroll.h"

class Line;

enum class BeamType { Single, Reflex };

/// An unbroken ray along its node's +x axis, for as long as it is shown. In every physics step it
/// reports what it touches, and its owner deals the damage. A `Single` one ends at the first live
/// target; a `Reflex` one bounces between the side walls and touches everything on its way.
class Beam : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Step() override { Raycast(); }
    void LateUpdate() override;
    void OnDisable() override { Draw({}); }

    /// Its start, its bounces and its end.
    std::vector<Vec2> Path() const;

    std::function<void(const Ref<Node>&)> impactCallback;
    bool isAttacking = true;
    LayerMask layerMask;
    float MaxBeamLength = 24;
    /// Multiplies the width that each stroke has in the template.
    float beamSize = 3;

private:
    /// What is drawn for one straight piece of the path.
    struct Segment {
        std::vector<Ref<Line>> strokes;
        Ref<Node> muzzle;
    };

    void Raycast();
    void CastSingle();
    void BeamReflex();
    std::vector<Vec2> ReflectedPath() const;
    bool IsArmed() const { return isAttacking && impactCallback; }
    Segment CopyOfFirstSegment() const;
    void Draw(const std::vector<Vec2>& path);
    void DrawStrokes(const Segment& segment, Vec2 from, Vec2 to) const;

    /// Layers of the ray, each on a node of its own below the beam's.
    std::vector<Ref<Line>> lineRenderer;
    Ref<Node> rayMuzzle;
    Ref<Node> rayImpact;
    BeamType beamType = BeamType::Single;
    /// A single beam is drawn on through its target.
    bool Through = false;
    /// Copies of the picture to ten units of length.
    float beamScale = 4;
    int maxReflexCount = 3;
    UVScroll scroll;

    std::vector<Segment> segments;
    std::vector<float> strokeWidths;
    float beamLength = 0;
    bool isBlocked = false;
};

/// The name under which the overdrive's many-layered beams go.
using BeamArray = Beam;
