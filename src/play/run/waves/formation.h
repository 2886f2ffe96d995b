#pragma once

#include "engine/core/math.h"

/// How the members of a group stand to one another.
struct Formation {
    /// A `Stream` has no shape: its members fly the same route one behind the other.
    enum class Shape { Stream, Row, Column, Vee, Cup, Stairs, Ring, Grid };

    /// From the group's own place. Only a ring reaches below it.
    Vec2 OffsetOf(int member) const;

    Shape shape = Shape::Stream;
    int count = 1;
    /// Between neighbours.
    float gap = 1.5f;
    /// Of a grid.
    int columns = 4;
};
