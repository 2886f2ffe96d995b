/*
 * Flattens a node tree into sorted items, then paints them. `Collect` walks the tree, and `Enter`
 * gives each node a context, its own or the one it inherits, which items refer to by index.
 * `Paint` goes through the sorted items and hands those that belong in a `WorldView` to
 * `PaintWorldView`. Items hold plain pointers, so the drawables must still exist when `Paint`
 * runs.
 */
#include "engine/render/draw_list.h"

#include "engine/render/draw_cover.h"
#include "engine/scene/guard.h"

namespace {

template <class T>
T* As(Component& component) {
    return component.Type().Cast<T>(component);
}

/// Null unless the component is live and a `T`.
template <class T>
T* LiveAs(const Ref<Component>& component) {
    return component->IsLive() ? As<T>(*component) : nullptr;
}

}  // namespace

bool Covers(const Affine& toWorld, const Rect& local, const Rect& worldArea) {
    // A transform squashed flat has no inverse, and covers no area.
    if (Cross(toWorld.xAxis, toWorld.yAxis) == 0) return false;
    const Affine back = toWorld.Inverse();
    // The slack follows the longer side: a rectangle 10 long grows by 0.001. Testing four corners
    // is enough, since the area stays convex when taken back into local space.
    const Rect within = local.Grown(1e-4f * std::max(local.Size().x, local.Size().y));
    return within.Contains(back.Point(worldArea.min)) &&
           within.Contains(back.Point(worldArea.max)) &&
           within.Contains(back.Point({worldArea.min.x, worldArea.max.y})) &&
           within.Contains(back.Point({worldArea.max.x, worldArea.min.y}));
}

void DrawList::Collect(Node& top, const Rect& view) {
    // Context 0 is the plain one, with the whole view as its clip. `Enter` and `Paint` both fall
    // back on it.
    contexts.assign(1, {.clip = view});
    items.clear();
    Visit(top, 0);
    std::ranges::sort(items, [](const Item& a, const Item& b) {
        // `z` is swapped between the two sides so that a larger one is painted earlier: 5 comes
        // before 2. The sequence breaks the remaining ties, which the sort itself would not keep
        // in tree order.
        return std::tie(a.order, b.z, a.sequence) < std::tie(b.order, a.z, b.sequence);
    });
    // Settled before the search for a cover, which asks `IsInWorldView`. Of several world views
    // the last one painted wins.
    worldView = nullptr;
    for (const Item& item : items) {
        if (const auto* found = As<WorldView>(*item.drawable)) worldView = found;
    }
    firstShown = 0;
    // Walks back from the topmost item, so the first cover found hides the most.
    for (size_t index = items.size(); index-- > 0;) {
        if (HidesAllBefore(items[index], view)) {
            firstShown = index;
            break;
        }
    }
}

/// Painted in place and opaque over the whole view.
bool DrawList::HidesAllBefore(const Item& item, const Rect& view) const {
    auto* cover = As<DrawCover>(*item.drawable);
    if (!cover || IsInWorldView(item)) return false;
    const Context& context = contexts[item.context];
    return context.shade.tint.a >= 1 && Covers({}, context.clip, view) &&
           cover->Hides(context.warp * item.drawable->node->ToWorld(), view);
}

void DrawList::Visit(Node& node, int outer) {
    const int index = Enter(node, outer);
    // Good only until the children are visited: their contexts may make the vector move. The loop
    // over them passes the index instead.
    const Context& context = contexts[index];
    if (context.shade.tint.a <= 0) return;
    const auto* extent = context.isInterface ? node.Get<DrawExtent>().Get() : nullptr;
    if (extent && extent->LiesOutside(context.clip)) return;
    for (const auto& component : node.Components()) {
        Drawable* drawable = LiveAs<Drawable>(component);
        if (!drawable) continue;
        // Everything in a root shares the root's order and z, which leaves the sequence to decide.
        // A z that is not a number would break the sort's ordering, so it counts as 0.
        const float z = context.isInRoot ? context.z : node.Z();
        items.push_back({context.isInRoot ? context.order : drawable->order, std::isnan(z) ? 0 : z,
                         static_cast<int>(items.size()), index, drawable});
    }
    for (const auto& child : node.Children()) {
        if (child->IsShown()) Visit(*child, index);
    }
}

/// The context inside a node: the outer one unless the node has a root or a group.
int DrawList::Enter(Node& node, int outer) {
    int index = outer;
    // Copies the outer context the first time a root or group needs one. Later calls for the same
    // node return that copy, so a root and several groups add up.
    const auto own = [&]() -> Context& {
        if (index == outer) {
            index = static_cast<int>(contexts.size());
            contexts.push_back(contexts[outer]);
        }
        return contexts[index];
    };
    for (const auto& component : node.Components()) {
        const auto* root = LiveAs<DrawRoot>(component);
        if (!root || (contexts[outer].isInRoot && !root->SortsApart())) continue;
        Context& context = own();
        // A root that leaves another goes back to the whole view as its clip, while shade and warp
        // carry over. Once interface, a subtree stays interface.
        context = {context.shade,
                   context.isInRoot ? contexts[0].clip : context.clip,
                   true,
                   context.isInterface || root->IsInterface(),
                   root->SortOrder(),
                   node.Z(),
                   context.warp};
    }
    // Groups come after roots, or the root's reset would throw away a clip set on the same node.
    for (const auto& component : node.Components()) {
        const auto* group = LiveAs<DrawGroup>(component);
        if (!group) continue;
        Context& context = own();
        context.shade = context.shade * group->GroupShade();
        if (const auto clip = group->GroupClip()) {
            // A turned clip widens to the upright box round it.
            context.clip = context.clip.Intersection(node.ToWorld().Bounds(*clip));
        }
        if (const auto warp = group->GroupWarp()) {
            // Reads from the right: into the node's space, warp, and back out. Under a node at
            // (10, 0) that doubles its picture, the point (11, 0) becomes 1, then 2, then (12, 0).
            context.warp = context.warp * node.ToWorld() * *warp * node.ToWorld().Inverse();
        }
    }
    return index;
}

void DrawList::Paint(Painter& painter) const {
    for (const Item& item : std::span(items).subspan(firstShown)) {
        // Asked first, because the world view may itself count as in the world view. Its own
        // `Draw` is empty, so meeting it again in `PaintWorldView` does nothing.
        if (item.drawable == worldView) {
            PaintWorldView(painter, item);
        } else if (!IsInWorldView(item)) {
            PaintItem(painter, item, contexts[0]);
        }
    }
}

bool DrawList::IsInWorldView(const Item& item) const {
    return worldView && !contexts[item.context].isInterface && item.order >= worldView->lowestOrder;
}

void DrawList::PaintWorldView(Painter& painter, const Item& viewItem) const {
    Context around = contexts[viewItem.context];
    around.clip = around.clip.Intersection(worldView->node->ToWorld().Bounds(worldView->Area()));
    // Goes through all items, not from `firstShown`: a cover in the canvas hides what lies before
    // it there, but not what the board shows.
    for (const Item& item : items) {
        if (IsInWorldView(item)) PaintItem(painter, item, around);
    }
}

void DrawList::PaintItem(Painter& painter, const Item& item, const Context& around) const {
    const Context& context = contexts[item.context];
    painter.Reset(context.warp * item.drawable->node->ToWorld(), around.shade * context.shade,
                  around.clip.Intersection(context.clip));
    Guard(item.drawable, [&] { item.drawable->Draw(painter); });
}
