/*
 * Keeps a tree of nodes with their components and derives from it which nodes are shown and where
 * they lie in the world. Attach and Detach change the tree but not visibility, so Create and
 * SetParent follow up with SyncShown. A change of place only sets a mark that spreads down the
 * tree; Place later works out the world values, parent first. Destruction hides the node, then
 * runs the last hooks, and only then takes the tree apart.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/resources/fields.h"
#include "engine/scene/scenes.h"

namespace {

/// The components that a change of visibility reaches. Changes nest, so this is a stack, kept
/// between calls because pooled objects are shown and hidden by the thousand.
auto& reached = *new std::vector<Ref<Component>>;

Node& OrTop(const Ref<Node>& parent) { return parent ? *parent : Scenes::Top(); }

// Compares whole names from the last one upwards. For "a/b", node b leaves "a/" and its parent
// must end in "a"; for "ab", node b leaves "a" without a slash and fails.
bool PathEndsIn(const Node& node, std::string_view ending) {
    if (ending == node.name) return true;
    if (!ending.ends_with(node.name)) return false;
    ending.remove_suffix(node.name.size());
    if (!ending.ends_with('/') || !node.Parent()) return false;
    ending.remove_suffix(1);
    return PathEndsIn(*node.Parent(), ending);
}

void AppendEndingIn(const Node& node, std::string_view ending, std::vector<Ref<Node>>& found) {
    for (const auto& child : node.Children()) {
        if (PathEndsIn(*child, ending)) found.push_back(child);
        AppendEndingIn(*child, ending, found);
    }
}

}  // namespace

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& node = *new Node(std::move(name));
    node.Attach(OrTop(parent));
    node.SyncShown();
    return node;
}

Ref<Node> Node::Clone(const Ref<Node>& newParent) {
    const Ref<Node> copy = CloneInactive(newParent);
    copy->SetActive(active);
    return copy;
}

// All copies exist before any field is copied, so that a field naming something inside the
// original tree can be given its copy. The new tree has no parent until the end, so no component
// wakes with half its fields.
Ref<Node> Node::CloneInactive(const Ref<Node>& newParent) {
    CloneMap copies;
    Node& copy = CopyTree(copies);
    CopyFields(copy, copies);
    copy.active = false;
    copy.Attach(OrTop(newParent));
    return copy;
}

Node& Node::CopyTree(CloneMap& copies) const {
    Node& copy = *new Node(name);
    copies.Add(*this, copy);
    copy.tag = tag;
    copy.layer = layer;
    copy.active = active;
    copy.localPosition = localPosition;
    copy.localZ = localZ;
    copy.localAngle = localAngle;
    copy.localTurn = localTurn;
    copy.localScale = localScale;
    for (const auto& component : components) {
        Component& twin = copy.Add(*component->type);
        twin.enabled = component->enabled;
        copies.Add(*component, twin);
    }
    for (const auto& child : children) child->CopyTree(copies).Attach(copy);
    return copy;
}

// Pairs components and children by index, which works because CopyTree adds them in the original's
// order.
void Node::CopyFields(Node& copy, const CloneMap& copies) const {
    for (size_t index = 0; index < components.size(); ++index) {
        Fields::Of(*copy.components[index]).CopyFrom(Fields::Of(*components[index]), copies);
    }
    for (size_t index = 0; index < children.size(); ++index) {
        children[index]->CopyFields(*copy.children[index], copies);
    }
}

Component& Node::Add(ComponentType& type) {
    if (dying) throw std::logic_error("a component was added to a destroyed node");
    Component& component = *type.create();
    component.type = &type;
    component.node = this;
    components.emplace_back(component);
    hasMoveWatchers |= type.Has(Hook::Moved);
    // Waking and enabling read the type and node set above. On a shown node these hooks run before
    // Add returns.
    component.WakeIfShown();
    component.SyncLive();
    return component;
}

void Node::Destroy() {
    Scenes::AtFrameEnd([self = Ref(this)] { self->DestroyNow(); });
}

void Node::DestroyChildren() {
    for (const auto& child : children) child->Destroy();
}

void Node::DestroyNow() {
    if (std::exchange(dying, true)) return;
    // With dying set this can only hide, so OnDisable comes before the OnDestroy that Finish
    // calls.
    SyncShown();
    Finish();
    if (IsDestroyed()) return;  // a hook destroyed an ancestor
    Placed();
    Detach();
    Bury();
}

void Node::Finish() {
    dying = true;
    // Walks copies, because OnDestroy may change both lists.
    for (const auto& component : std::vector(components)) component->Finish();
    for (const auto& child : std::vector(children)) child->Finish();
}

// The world place stays as it was, for those who still hold the node.
void Node::Bury() {
    Placed();
    for (const auto& child : std::exchange(children, {})) child->Bury();
    components.clear();
    parent = nullptr;
    MarkDestroyed();
}

void Node::KeepAcrossScenes() {
    SetParent({});
    kept = true;
}

void Node::SetActive(bool value) {
    if (std::exchange(active, value) == value) return;
    if (parent) parent->TellChildrenChanged();
    SyncShown();
}

void Node::SyncShown() {
    const bool shouldShow = active && !dying && parent && parent->shown;
    if (shown == shouldShow) return;

    // Indices survive growth of the stack. If this change holds entries 0 to 2, one made by a hook
    // takes 3 and up, then cuts the stack back to 3.
    const size_t first = reached.size();
    SpreadShown(shouldShow);
    const size_t last = reached.size();
    for (size_t index = first; index < last; ++index) {
        // Everything shown together wakes before the loop below enables any of it; when hiding,
        // routines end before OnDisable.
        shouldShow ? reached[index]->WakeIfShown() : reached[index]->StopRoutines();
    }
    for (size_t index = first; index < last; ++index) reached[index]->SyncLive();
    reached.resize(first);
}

void Node::SpreadShown(bool value) {
    shown = value;
    reached.insert(reached.end(), components.begin(), components.end());
    for (const auto& child : children) {
        if (child->active && !child->dying) child->SpreadShown(value);
    }
}

void Node::SetLayer(Layer value) {
    layer = value;
    MarkMoved();
}

Ref<Node> Node::Parent() const { return parent == &Scenes::Top() ? nullptr : parent; }

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
    Node& target = OrTop(newParent);
    if (parent == &target || dying) return;
    if (target.IsInside(*this)) throw std::logic_error("a node cannot lie inside itself");

    // Read before the move, since these values depend on the old parent.
    const Vec2 position = Position();
    const Vec2 scale = Scale();
    const float z = Z();
    const float angle = Angle();
    Detach();
    Attach(target);
    for (const auto& component : components) component->OnParentChanged();
    if (keep == Keep::WorldPlace) {
        SetPosition(position, z);
        SetAngle(angle);
        const Vec2 outer = target.Scale();
        // A zero scale cannot be divided out, so the local scale is then kept. Otherwise a world
        // scale of 2 under a parent of 4 becomes 0.5.
        if (outer.x != 0 && outer.y != 0) SetLocalScale({scale.x / outer.x, scale.y / outer.y});
    }
    // Comes last, so that components shown by the move wake at the final place.
    SyncShown();
}

void Node::Attach(Node& newParent) {
    parent = &newParent;
    parent->children.emplace_back(this);
    MarkMoved();
    parent->TellChildrenChanged();
}

void Node::Detach() {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(siblings.begin() + SiblingIndex());
    std::exchange(parent, nullptr)->TellChildrenChanged();
}

void Node::TellChildrenChanged() {
    for (const auto& component : components) component->OnChildrenChanged();
}

// From the back: it is the newest nodes that move about, and scenes are taken down in reverse.
int Node::SiblingIndex() const {
    int index = parent ? parent->ChildCount() - 1 : 0;
    while (index > 0 && parent->children[index] != this) --index;
    return index;
}

void Node::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    siblings.erase(siblings.begin() + SiblingIndex());
    // The node is already taken out, so the index counts only the others: among three siblings, 9
    // is clamped to 2, the end.
    siblings.emplace(siblings.begin() + Clamp(index, 0, parent->ChildCount()), this);
    parent->TellChildrenChanged();
}

// Takes one step and leaves the rest of the path to the node it reached. An empty step or "."
// stays, ".." goes up, and a name picks the first child that bears it; a failed step gives an
// empty result.
Ref<Node> Node::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Ref<Node> next;
    if (first == "." || first.empty()) {
        next = this;
    } else if (first == "..") {
        next = Parent();
    } else {
        const auto found = std::ranges::find(children, first, &Node::name);
        if (found != children.end()) next = *found;
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

std::vector<Ref<Node>> Node::FindAllEndingIn(std::string_view ending) {
    std::vector<Ref<Node>> found;
    AppendEndingIn(*this, ending, found);
    return found;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

std::string Node::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

void Node::SetLocalPosition(Vec2 value) {
    if (std::exchange(localPosition, value) != value) MarkMoved();
}

void Node::SetAnchorPoint(Vec2 value) {
    if (std::exchange(anchorPoint, value) != value) MarkMoved();
}

void Node::SetLocalZ(float value) {
    if (std::exchange(localZ, value) != value) MarkMoved();
}

void Node::SetLocalAngle(float value) {
    if (std::exchange(localAngle, value) == value) return;
    // ToParent reads localTurn instead of the angle, so the two must change together.
    localTurn = Direction(value);
    MarkMoved();
}

void Node::SetLocalScale(Vec2 value) {
    if (std::exchange(localScale, value) != value) MarkMoved();
}

void Node::SetPosition(Vec2 value) {
    if (!parent) return SetLocalPosition(value);
    // The anchor point is taken off because ToParent adds it again.
    SetLocalPosition(parent->ToWorld().Inverse().Point(value) - anchorPoint);
    roundedPosition = parent->toWorld.Point(localPosition);
    // Two close targets can round to the same local position, which SetLocalPosition takes for no
    // change, so a new target marks the node here.
    if (std::exchange(exactPosition, value) != value) MarkMoved();
}

void Node::SetPosition(Vec2 value, float z) {
    SetZ(z);
    SetPosition(value);
}

void Node::SetZ(float value) { SetLocalZ(parent ? value - parent->Z() : value); }

void Node::SetAngle(float value) {
    if (!parent) return SetLocalAngle(value);
    const float turn = value - parent->Placed().worldAngle;
    // A mirrored parent reverses the turn, as in Place: with the parent at 30 and a target of 50,
    // the local angle is -20, and 30 + 20 gives 50 again.
    SetLocalAngle(parent->toWorld.IsMirrored() ? -turn : turn);
}

// Stops at a marked node, because everything below it is marked too: Place settles the parent
// first, so no settled node lies under a marked one.
void Node::MarkMoved() {
    if (std::exchange(moved, true)) return;
    if (hasMoveWatchers) {
        for (const auto& component : components) {
            if (component->type->Has(Hook::Moved)) component->OnMoved();
        }
    }
    for (const auto& child : children) child->MarkMoved();
}

// Scales, then turns, then moves. A turn of (0, 1) with a scale of (2, 3) gives the axes (0, 2)
// and (-3, 0).
Affine Node::ToParent() const {
    return {localTurn * localScale.x, Vec2{-localTurn.y, localTurn.x} * localScale.y,
            localPosition + anchorPoint};
}

void Node::Place() const {
    moved = false;
    toWorld = ToParent();
    worldScale = localScale;
    worldAngle = localAngle;
    worldZ = localZ;
    if (!parent) return;

    // Settles the ancestors first, so the parent's values read below are current.
    const Node& outer = parent->Placed();
    toWorld = outer.toWorld * toWorld;
    if (toWorld.origin == roundedPosition) toWorld.origin = exactPosition;
    worldScale = outer.worldScale * localScale;
    worldAngle = outer.worldAngle + (outer.toWorld.IsMirrored() ? -localAngle : localAngle);
    worldZ += outer.worldZ;
}
