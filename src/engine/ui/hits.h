#pragma once

#include <vector>

#include "engine/scene/node.h"

/// What of the interface lies under a point of the world: images that catch, and pointer handlers.
namespace Hits {

/// Topmost first.
std::vector<Ref<Node>> At(Vec2 worldPoint);
Ref<Node> TopAt(Vec2 worldPoint);
/// The node whose handlers get a press there; empty when the press would do nothing.
Ref<Node> ReceiverAt(Vec2 worldPoint);
/// A point at which a press reaches the node, trying its middle first; empty when it is covered.
std::optional<Vec2> PointReaching(Node& node);

}  // namespace Hits
