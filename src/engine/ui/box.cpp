/*
 * Works out the rectangle of a node from its parent's box, its anchor, its own or its content's
 * size, and any slot a layout gave it. A change marks the box stale and queues it once; SettleAll
 * or a read then calls Settle, which brings the outer boxes up to date before Arrange computes
 * this one and goes down to those it affects. That order matters, since AnchorArea takes the outer
 * box's bounds as they stand.
 */
#include "engine/ui/box.h"

#include "engine/ui/layout.h"

REGISTER_COMPONENT(Box);

namespace {

// Not freed at exit, so it can still be used while statics are destroyed.
auto& staleBoxes = *new std::vector<Watch>;

}  // namespace

Box& Box::Of(Node& node) {
    if (Box* found = node.Get<Box>().Get()) return *found;
    Box& added = *node.Add<Box>();
    added.NoteOwnChange();
    return added;
}

void Box::SettleAll() {
    // By index: settling one box may queue others.
    for (size_t index = 0; index < staleBoxes.size(); ++index) {
        auto* box = static_cast<Box*>(staleBoxes[index].Get());
        if (!box) continue;
        // Cleared first, so a change made while settling puts the box in the queue again.
        box->isQueued = false;
        if (box->node->IsShown()) box->Settle();
    }
    staleBoxes.clear();
}

void Box::Describe(Fields& fields) {
    fields("anchor", anchor)("size", size)("margin", margin)("pivot", pivot);
    fields("weight", weight)("loose", loose);
}

void Box::OnParentChanged() {
    if (Box* outer = Outer()) outer->Settle();
    FollowAnchor();
    NoteOwnChange();
}

Rect Box::Bounds() {
    Settle();
    return bounds;
}

Rect Box::WorldBounds() {
    Settle();
    return node->ToWorld().Bounds(bounds);
}

Rect Box::BoundsIn(const Node& space) {
    Settle();
    // Through the local places where possible, so that it holds while a popup is scaled to nothing.
    Affine transform;
    for (Ref<Node> step = node; step != &space; step = step->Parent()) {
        // Passing the root without meeting the space means it is no ancestor, so world transforms
        // are used.
        if (!step) return (space.ToWorld().Inverse() * node->ToWorld()).Bounds(bounds);
        transform = step->ToParent() * transform;
    }
    return transform.Bounds(bounds);
}

void Box::SetWidth(std::optional<float> width) {
    if (std::exchange(size.width, width) == width) return;
    // A slot size left by a former layout takes precedence in Arrange and would hide the new
    // width.
    if (!ParentLayout()) slotSize.reset();
    NoteOwnChange();
}

void Box::SetHeight(std::optional<float> height) {
    if (std::exchange(size.height, height) == height) return;
    if (!ParentLayout()) slotSize.reset();
    NoteOwnChange();
}

void Box::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void Box::SetAnchor(const BoxAnchor& value) {
    if (std::exchange(anchor, value) == value) return;
    slotSize.reset();
    NoteOwnChange();
}

void Box::SetPivot(Vec2 value) {
    pivot = {value, value};
    NoteOwnChange();
}

void Box::SetWeight(float value) {
    if (std::exchange(weight, value) != value) NoteOwnChange();
}

void Box::Invalidate() {
    naturalWidth.reset();
    naturalHeight.reset();
    // With both lengths fixed, the content has no say in the box's size.
    if (!size.width || !size.height) NoteOwnChange();
}

void Box::Settle() {
    if (Box* outer = Outer()) outer->Settle();
    if (isStale) Arrange();
}

// Without content, as when its layout is switched off, an `auto` box keeps the size it has.
float Box::WantedWidth() {
    if (size.width) return *size.width;
    BoxContent* content = Content();
    if (!content) return bounds.Size().x;
    if (!naturalWidth) naturalWidth = content->NaturalWidth();
    return *naturalWidth;
}

float Box::WantedHeight(float width) {
    if (size.height) return *size.height;
    BoxContent* content = Content();
    if (!content) return bounds.Size().y;
    // Only the latest width is remembered; a different one asks the content again.
    if (!naturalHeight || naturalHeight->x != width) {
        naturalHeight = Vec2{width, content->NaturalHeight(width)};
    }
    return naturalHeight->y;
}

Box* Box::Outer() const {
    const Ref<Node> parent = node->Parent();
    return parent ? parent->GetInParents<Box>().Get() : nullptr;
}

Layout* Box::ParentLayout() const {
    const Ref<Node> parent = node->Parent();
    Layout* layout = parent && !loose ? parent->Get<Layout>().Get() : nullptr;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

BoxContent* Box::Content() const {
    // A layout that is switched off yields no content, even if the node has another BoxContent.
    if (Layout* layout = node->Get<Layout>().Get()) return layout->IsEnabled() ? layout : nullptr;
    return node->Get<BoxContent>().Get();
}

Rect Box::AnchorArea() const {
    const Box* outer = Outer();
    const Rect room = margin.Inside(outer ? outer->bounds : Rect{});
    // With a room from -100 to 100, anchors 0 and 0.5 give -100 to 0; equal anchors give no
    // length.
    return {room.min + room.Size() * anchor.min, room.min + room.Size() * anchor.max};
}

void Box::FollowAnchor() {
    const Rect area = AnchorArea();
    node->SetAnchorPoint(area.min + area.Size() * Pivot());
}

void Box::MarkStale() {
    isStale = true;
    if (!std::exchange(isQueued, true)) staleBoxes.emplace_back(this);
}

void Box::NoteOwnChange() {
    MarkStale();
    if (Layout* layout = ParentLayout()) layout->Invalidate();
}

void Box::Arrange() {
    isStale = false;
    FollowAnchor();
    // A slot size overrides both axes. Otherwise width comes before height, which may depend on
    // it.
    Vec2 extent = slotSize.value_or(AnchorArea().Size());
    if (!slotSize && !anchor.StretchesX()) extent.x = WantedWidth();
    if (!slotSize && !anchor.StretchesY()) extent.y = WantedHeight(extent.x);
    // The pivot is the origin: 100 wide with pivot 0.25 runs from -25 to 75.
    const Rect before = std::exchange(bounds, {-extent * Pivot(), extent - extent * Pivot()});

    const Ref<Layout> layout = node->Get<Layout>();
    // Goes before the walk below, where children marked stale by a changed slot are arranged.
    if (layout && layout->IsEnabled()) layout->PlaceChildren(bounds);
    ArrangeBelow(*node, bounds != before);
}

// Hidden boxes stay stale until they are shown or read.
void Box::ArrangeBelow(const Node& node, bool hasResized) {
    for (const auto& child : node.Children()) {
        Box* box = child->Get<Box>().Get();
        if (!box) {
            ArrangeBelow(*child, hasResized);
            continue;
        }
        box->isStale |= hasResized;
        if (box->isStale && child->IsActive()) box->Arrange();
    }
}

// Only the items of layouts are worth asking: they are what long lists are made of.
bool Box::LiesOutside(const Rect& worldArea) const {
    constexpr float overhang = 200;  // for badges and glows that stick out
    return slotSize && !node->ToWorld().Bounds(bounds.Grown(overhang)).Overlaps(worldArea);
}

void Box::SetSlotSize(Vec2 value) {
    // MarkStale rather than NoteOwnChange, which would invalidate the very layout that gives the
    // slot.
    if (std::exchange(slotSize, value) != value) MarkStale();
}

void Box::PlaceInSlot(const Rect& slot) {
    SetSlotSize(slot.Size());
    // The anchor point must be current, as the position is an offset from it: pivot at 30 and
    // anchor at 20 give 10.
    FollowAnchor();
    node->SetLocalPosition(slot.min + slot.Size() * Pivot() - node->AnchorPoint());
}
