#pragma once

#include <span>

#include "engine/physics/physics.h"

// How bullets pick a target and turn to it.

/// Whether the collider is the hit-box of something alive and on show, and neither a shield nor
/// of one of the ignored pool ids.
bool IsLiveTarget(const Collider& collider, std::span<const int> ignoredIds = {});

/// The nearest live target among the candidates; the first one on a tie.
Ref<Node> NearestLiveTarget(const Physics::Colliders& candidates, Vec2 from,
                            std::span<const int> ignoredIds = {});

/// Of the first ten colliders in range, those inside the play field, newest first.
Physics::Colliders CandidatesInField(Vec2 center, float range, LayerMask layers);
/// Any one of those, alive or not.
Ref<Node> RandomTargetInField(Vec2 center, float range, LayerMask layers);

/// Straight up when the two are at one place.
float HeadingTo(const Node& from, Vec2 point);

/// Turns the node a share of the way to face the point. Wide turns start gently.
void BlendToward(Node& turner, Vec2 point, float share);
