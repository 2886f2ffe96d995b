#pragma once

#include "engine/core/math.h"

class Fields;

/// How a picture is shaded. A plain value: every drawable has its own, and none breaks a batch.
struct Material {
    /// Lists these among the fields of the drawable that owns the material.
    void Describe(Fields& fields);

    /// Adds its light to what lies behind.
    bool additive = false;
    /// From 0 to 1, towards a white silhouette.
    float flash = 0;
    /// From 0 to 1, towards no colour.
    float grey = 0;
    /// Where a slanted band of light stands on its way across; unseen at 0 and at 1.
    float shine = 0;
    /// The picture repeats `uvTiling` times and is read from `uvOffset` on, so a growing offset
    /// slides it left or down.
    Vec2 uvOffset;
    Vec2 uvTiling{1, 1};
    /// The share that shows, from the left.
    float fill = 1;
    /// When above 0, cuts the picture into that many sectors, clockwise from the top, and hides
    /// the last `removedSegments` of them (a fraction hides part of one).
    int segments = 0;
    float removedSegments = 0;
};
