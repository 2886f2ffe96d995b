#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"

class CloneMap;

/// Whether a search also looks at nodes that are switched off.
enum class Search { Active, All };
/// What a node keeps when it gets a new parent.
enum class Keep { WorldPlace, LocalPlace };

/// An object of the scene: a place in a tree, and the components that make it something.
class Node final : public Object {
public:
    /// A new active node; with no parent, at the top of the scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});
    /// A copy of a template or a live node, with its children and described fields; references
    /// inside it point into the copy. It keeps its local place and wakes if it is shown.
    Ref<Node> Clone(const Ref<Node>& parent = {});
    /// The same, switched off: set it up, then activate it.
    Ref<Node> CloneInactive(const Ref<Node>& parent = {});

    /// At the frame's end.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    /// Moves the node to the top of the scene, where scene loads pass it by.
    void KeepAcrossScenes();

    /// Its own switch.
    bool IsActive() const { return active; }
    /// Active, as all its ancestors are, and in the scene.
    bool IsShown() const { return shown; }
    /// Waking, enabling and disabling happen inside this call.
    void SetActive(bool value);

    Layer GetLayer() const { return layer; }
    void SetLayer(Layer value);

    std::string name;
    std::string tag;

    // The tree.

    /// Empty at the top of the scene.
    Ref<Node> Parent() const;
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPlace);
    /// Copy the list before a loop that reparents or creates children.
    const std::vector<Ref<Node>>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<Node> Child(int index) const { return children.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(INT32_MAX); }
    /// By names joined with "/"; ".." is the parent. Switched-off nodes are found too.
    Ref<Node> Find(std::string_view path);
    /// The nodes below this one whose path ends in `ending`, in tree order.
    std::vector<Ref<Node>> FindAllEndingIn(std::string_view ending);
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    std::string Path() const;

    // The place. Names without "Local" are in world space.

    Vec2 LocalPosition() const { return localPosition; }
    float LocalZ() const { return localZ; }
    /// From 0 to 360.
    float LocalAngle() const { return Repeat(localAngle, 360); }
    Vec2 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec2 value);
    void SetLocalZ(float value);
    void SetLocalAngle(float value);
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale({value, value}); }
    /// The point of the parent that the local position counts from. Set by an interface `Box`.
    Vec2 AnchorPoint() const { return anchorPoint; }
    void SetAnchorPoint(Vec2 value);

    Affine ToParent() const;
    const Affine& ToWorld() const { return Placed().toWorld; }
    Vec2 Position() const { return ToWorld().origin; }
    float Z() const { return Placed().worldZ; }
    /// From 0 to 360. As a heading, 0 is up.
    float Angle() const { return Repeat(Placed().worldAngle, 360); }
    /// Negative on an axis that is mirrored.
    Vec2 Scale() const { return Placed().worldScale; }
    Vec2 Up() const { return HeadingVector(Angle()); }
    Vec2 Right() const { return Direction(Angle()); }
    void SetPosition(Vec2 value);
    void SetPosition(Vec2 value, float z);
    void SetZ(float value);
    void SetAngle(float value);
    void Move(Vec2 offset) { SetPosition(Position() + offset); }
    void Turn(float degrees) { SetLocalAngle(LocalAngle() + degrees); }

    // Components. `T` may be a component class or any interface that one implements.

    const std::vector<Ref<Component>>& Components() const { return components; }

    /// On a shown node the component wakes at once.
    template <class T>
    Ref<T> Add() {
        return static_cast<T*>(&Add(ComponentTypeOf<T>()));
    }
    Component& Add(ComponentType& type);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (auto found = CastTo<T>(component)) return found;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        AppendOwn(found);
        return found;
    }
    /// On this node or the nearest ancestor that has one, switched off or not.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// On this node or below it, in tree order.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        Ref<T> found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->IsSearched(search)) found = (*child)->GetInChildren<T>(search);
        }
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        AppendTree(found, search);
        return found;
    }

private:
    friend class Component;
    friend class Scenes;
    friend class TemplateBuilder;

    explicit Node(std::string name) : name(std::move(name)) {}

    bool IsSearched(Search search) const { return active || search == Search::All; }
    template <class T>
    static Ref<T> CastTo(const Ref<Component>& component) {
        T* found = component.pointer->type->Cast<T>(*component.pointer);
        return found ? Ref<T>(found, component.anchor) : Ref<T>();
    }
    template <class T>
    void AppendOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components) {
            if (auto cast = CastTo<T>(component)) found.push_back(std::move(cast));
        }
    }
    template <class T>
    void AppendTree(std::vector<Ref<T>>& found, Search search) const {
        AppendOwn(found);
        for (const auto& child : children) {
            if (child->IsSearched(search)) child->AppendTree(found, search);
        }
    }

    const Node& Placed() const {
        if (moved) Place();
        return *this;
    }
    void Place() const;
    void MarkMoved();
    void Attach(Node& newParent);
    void Detach();
    void TellChildrenChanged();
    void SyncShown();
    void SpreadShown(bool value);
    void Finish();
    void Bury();
    Node& CopyTree(CloneMap& copies) const;
    void CopyFields(Node& copy, const CloneMap& copies) const;

    Node* parent = nullptr;
    Vec2 localPosition;
    Vec2 anchorPoint;
    Vec2 localScale{1, 1};
    Vec2 localTurn{1, 0};  // cosine and sine of the angle, which changes less often than the place
    float localAngle = 0;
    float localZ = 0;
    // The last world position set, and what the way through the parent's space rounds it to. It
    // reads back exactly, so that a test for arrival can use `==`.
    Vec2 exactPosition;
    Vec2 roundedPosition;
    mutable Affine toWorld;
    mutable Vec2 worldScale{1, 1};
    mutable float worldAngle = 0;
    mutable float worldZ = 0;
    mutable bool moved = true;
    bool hasMoveWatchers = false;
    bool active = true;
    bool shown = false;
    bool kept = false;
    bool dying = false;
    Layer layer;
    std::vector<Ref<Node>> children;
    std::vector<Ref<Component>> components;
};

/// Clones the node of a component and answers the copy's component.
template <class T>
Ref<T> Clone(const Ref<T>& original, const Ref<Node>& parent = {}) {
    return original->node->Clone(parent)->template Get<T>();
}
