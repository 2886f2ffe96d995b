#pragma once

#include "engine/core/math.h"

class Node;

// The two helpers of `MyLibrary` that work on a tree of nodes.
namespace MyLibrary {

/// Gives the text, else the sprite, else the image or line of the node and of everything below it
/// that alpha, keeping their colours.
void FadeOpacity(Node& _target, float _alpha);

/// The upright rectangle round everything drawn and every collider in the tree of `parent`, as
/// far as it is shown; relative to the node's position unless `isWorldSpace`. With nothing to
/// enclose, a rectangle of no size at the world's origin.
Rect GetObjectExtents(Node& parent, bool isWorldSpace);

}  // namespace MyLibrary
