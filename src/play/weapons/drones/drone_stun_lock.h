#pragma once

#include "engine/behaviour.h"

class ObjectCollider;

/// Whom drones can stun.
namespace DroneStunLock {

bool CanStun(const ObjectCollider& hitBox);
/// Answers whether the object was stunned. A duration of 0 stuns nothing.
bool TryStun(const Ref<Node>& object, float duration);

}  // namespace DroneStunLock
