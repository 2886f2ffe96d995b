#pragma once

#include "engine/animation/spline.h"
#include "engine/behaviour.h"
#include "engine/resources/asset.h"

/// A route across the field, in the field's own units: `{points: [[-6, 8], [0, 3], [6, 8]]}`.
class PathData : public Asset {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const Spline& Shape() const { return shape; }
    float GetMaxLength() const { return shape.Length(); }
    /// Calls `onComplete` when the distance has reached the end.
    Vec2 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Stop,
                            const std::function<void()>& onComplete = {}) const;
    /// With `isLocal`, moved as far as the map layer that it is pinned to.
    Vec2 GetScreenPoint(Vec2 point, bool isLocal) const;

private:
    std::vector<Vec2> points;
    bool closed = false;
    /// Corners in place of curves.
    bool straight = false;
    /// Units a second at which its map layer scrolls; 0 pins it to the view.
    float layerSpeed = 0;

    Spline shape;
};

/// A route, and how it is flown.
struct SpawnerPath {
    /// `Loop` flies back to the start of an open route, where `Jump` is there at once.
    enum class PathType { Stop, Loop, Jump, Reverse };
    enum class SpaceType { Overlay, Local };

    void Describe(Fields& fields) {
        fields("path", path)("pathType", pathType)("spaceType", spaceType)("speed", speed);
    }

    const PathData* path = nullptr;
    PathType pathType = PathType::Stop;
    SpaceType spaceType = SpaceType::Overlay;
    float speed = 3;
};
