/*
 * Caches whether the draw root found above the node is an interface, for Delta to read.
 */
#include "engine/animation/animation_clock.h"

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

void AnimationClock::Locate(const Node& node) {
    const Ref<DrawRoot> root = node.GetInParents<DrawRoot>();
    inInterface = root && root->IsInterface();
}
