/*
 * Finds what a press at a world point would meet. At settles the boxes, since the tests read their
 * bounds, then walks each root canvas and sorts the catching nodes by drawing order. TopAt takes
 * the first of them, ReceiverAt climbs from there to a node with live handlers, and PointReaching
 * tries ReceiverAt at several points of a node.
 */
#include "engine/ui/hits.h"

#include <map>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handler.h"

namespace {

template <class T>
T* Enabled(const Node& node) {
    T* found = node.Get<T>().Get();
    return found && found->IsEnabled() ? found : nullptr;
}

bool Covers(Node& node, Vec2 worldPoint, float reach = 0) {
    const Rect bounds = Box::Of(node).Bounds();
    const Affine& toWorld = node.ToWorld();
    // A node scaled to nothing on an axis has no inverse transform, so it covers no point.
    const bool isFlat = Cross(toWorld.xAxis, toWorld.yAxis) == 0;
    return !isFlat && bounds.Grown(reach).Contains(toWorld.Inverse().Point(worldPoint));
}

bool Catches(Node& node, Vec2 worldPoint) {
    // Handlers catch within their reach around the box, but an image only within the box itself.
    for (const auto& handler : PointerHandler::On(node)) {
        if (Covers(node, worldPoint, handler->Reach())) return true;
    }
    const Image* image = Enabled<Image>(node);
    return image && image->catches && Covers(node, worldPoint);
}

struct HitSearch {
    void Visit(Node& node, const Canvas* canvas, bool isMaskedOut) {
        const Group* group = Enabled<Group>(node);
        // The whole subtree is skipped, nested canvases included.
        if (group && !group->blocksTaps) return;
        if (const Canvas* own = Enabled<Canvas>(node)) {
            canvas = own;
            // A nested canvas is not cut by the masks above it.
            isMaskedOut = false;
        }
        // The flag is passed by value, so a mask affects its own node and those below it, not its
        // siblings.
        isMaskedOut = isMaskedOut || (Enabled<Mask>(node) && !Covers(node, point));
        if (!isMaskedOut && Catches(node, point)) {
            // Equal keys keep the order of insertion, so a child comes after its parent and counts
            // as drawn over it.
            hits.emplace(std::pair(canvas->order, -canvas->node->Z()), node);
        }
        for (const auto& child : node.Children()) {
            if (child->IsShown()) Visit(*child, canvas, isMaskedOut);
        }
    }

    Vec2 point;
    /// In drawing order: by their canvas, then as they were found.
    std::multimap<std::pair<int, float>, Ref<Node>> hits;
};

bool IsInDeafGroup(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        const Group* group = Enabled<Group>(*node);
        if (group && !group->interactable) return true;
    }
    return false;
}

}  // namespace

std::vector<Ref<PointerHandler>> PointerHandler::On(const Node& node) {
    auto handlers = node.GetAll<PointerHandler>();
    std::erase_if(handlers, [](const Ref<PointerHandler>& handler) {
        return !handler.As<Component>()->IsLive() || !handler->TakesPresses();
    });
    return handlers;
}

std::vector<Ref<Node>> Hits::At(Vec2 worldPoint) {
    Box::SettleAll();
    HitSearch search{worldPoint};
    for (Canvas* canvas : Canvas::Roots()) search.Visit(*canvas->node, canvas, false);
    std::vector<Ref<Node>> nodes;
    // Inserting at the front reverses the drawing order, which puts the topmost node first.
    for (const auto& [depth, node] : search.hits) nodes.insert(nodes.begin(), node);
    return nodes;
}

Ref<Node> Hits::TopAt(Vec2 worldPoint) {
    const auto hits = At(worldPoint);
    return hits.empty() ? nullptr : hits.front();
}

Ref<Node> Hits::ReceiverAt(Vec2 worldPoint) {
    Ref<Node> node = TopAt(worldPoint);
    while (node && PointerHandler::On(*node).empty()) node = node->Parent();
    // Checked after the climb, so a deaf group swallows the press instead of passing it to a
    // handler further up.
    return IsInDeafGroup(node) ? nullptr : node;
}

std::optional<Vec2> Hits::PointReaching(Node& node) {
    // Beyond the middle, for a backdrop behind a window or a card with a button of its own.
    constexpr float shares[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};
    // The shares apply to the visible part only, so a node half out of view is tried where it can
    // be seen.
    const Rect area = Box::Of(node).WorldBounds().Intersection(Camera::View());
    if (area.Size().x <= 0 || area.Size().y <= 0) return std::nullopt;
    for (const float x : shares) {
        for (const float y : shares) {
            const Vec2 point = area.min + area.Size() * Vec2{x, y};
            // A press taken by a child's own handler does not count as reaching this node.
            if (ReceiverAt(point) == &node) return point;
        }
    }
    return std::nullopt;
}
