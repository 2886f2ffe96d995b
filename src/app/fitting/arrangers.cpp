/*
 * Places a node's children at equal steps along one local axis, starting from where the first
 * child stands.
 */
#include "app/fitting/arrangers.h"

REGISTER_COMPONENT(Align);

namespace {

std::vector<Ref<Node>> ChildrenTaken(const Node& parent, bool includeInactive) {
    std::vector<Ref<Node>> taken = parent.Children();
    if (!includeInactive) std::erase_if(taken, std::not_fn(&Node::IsActive));
    return taken;
}

}  // namespace

void Align::Describe(Fields& fields) {
    fields("distance", distance)("verticle", verticle)("direction", direction);
    fields("isRefresh", isRefresh);
}

void Align::OnLoaded() {
    // The flag is cleared as it is read, so a repeated call does nothing.
    if (std::exchange(isRefresh, false)) SetAlign(true);
}

void Align::SetAlign(bool includeInactive) {
    if (node->ChildCount() == 0) return;
    // Taken from the first child even if it is inactive and left out; the first active child then
    // moves here. From (1, 2), with distance 3 and direction -1, the next place is (-2, 2).
    const Vec2 origin = node->Child(0)->LocalPosition();
    const Vec2 step = (verticle ? Vec2{0, distance} : Vec2{distance, 0}) * direction;
    int index = 0;
    for (const auto& child : ChildrenTaken(*node, includeInactive)) {
        child->SetLocalPosition(origin + step * index++);
    }
}
