#pragma once

#include "engine/core/math.h"

/// A mixin for a drawable that can paint over the whole view, so that under software rendering,
/// where every pixel painted costs, what it hides need not be drawn at all.
class DrawCover {
public:
    /// Whether, drawn through `toWorld` with no shade, it paints every pixel of `worldArea` fully
    /// opaque.
    virtual bool Hides(const Affine& toWorld, const Rect& worldArea) = 0;

protected:
    ~DrawCover() = default;
};

/// Whether what `local` becomes through `toWorld` takes in all of `worldArea`, give or take a
/// rounding error.
bool Covers(const Affine& toWorld, const Rect& local, const Rect& worldArea);
