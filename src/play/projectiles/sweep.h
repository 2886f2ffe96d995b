#pragma once

#include "engine/physics/physics.h"
#include "play/run/object_collider.h"

// What blasts, lasers and shields do to all that they cover.

using TargetAction = std::function<void(ObjectCollider& target)>;

/// Ends the object if it is an enemy bullet, and acts on it if it is a live target.
void Sweep(const Ref<Node>& object, const TargetAction& onTarget);
void Sweep(const Physics::Colliders& covered, const TargetAction& onTarget);

/// A damage that goes by the target's pool id and its full health.
using DamageRule = float (*)(int enemyId, float maxHealth);

/// Does nothing unless `hit` is a live target.
void HurtByRule(const Ref<Node>& hit, DamageRule rule, bool ignoreInvincible);
