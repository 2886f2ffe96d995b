#pragma once

#include <span>

#include "engine/behaviour.h"

// How weapons choose what to aim at. A target is the node of a hit-box.

/// Shown, alive, on screen and able to take damage. A shield can be all that.
bool CanBeAttacked(const Ref<Node>& target);

/// What can be attacked, is no shield and reaches into the circle, in the order of the query.
std::vector<Ref<Collider>> TargetsWithin(Vec2 center, float radius, LayerMask layers,
                                         std::span<const Ref<Node>> excludes = {});

/// Of `TargetsWithin`, the one whose centre is nearest and at most `reach` away; the later of two
/// equals. Empty when there is none.
Ref<Node> NearestTarget(Vec2 center, float radius, float reach, LayerMask layers,
                        std::span<const Ref<Node>> excludes = {});
