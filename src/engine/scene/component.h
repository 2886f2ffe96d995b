#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

class Collider;
class Fields;
class Node;
struct ComponentType;

/// The hooks that are only called on the components that override them.
enum class Hook { Step, Update, Animate, LateUpdate, Pause, Quit, Moved, Count };

/// A piece of behaviour on a node. Override what you need; nothing else costs anything.
/// Put `REGISTER_COMPONENT(Type);` in the source file to make the type usable in templates.
class Component : public Object {
public:
    /// Lists the fields and handlers that templates, clones, buttons and clips can reach.
    virtual void Describe(Fields&) {}
    /// Called once on a template's own copy after loading; throw to reject the template.
    virtual void OnLoaded() {}

    /// Once, inside the call that first shows the node, before anything shown with it is enabled.
    virtual void Wake() {}
    virtual void OnEnable() {}
    /// Once, before the first step or update.
    virtual void Start() {}
    /// Every `Time::stepLength` of game time.
    virtual void Step() {}
    virtual void Update() {}
    /// After routines: for what poses or simulates the picture.
    virtual void Animate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}

    /// A collider of this node met one on a layer that it `touches`.
    virtual void OnContactEnter(Collider& /*other*/) {}
    /// In every later physics step of that contact.
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnContactExit(Collider& /*other*/) {}

    /// The game went to the background or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// The node moved or changed layer since its place was last read. Only take note here.
    virtual void OnMoved() {}
    /// A child was added, removed, reordered, shown or hidden. Only take note here.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}
    /// A clip wrote one of the described fields.
    virtual void OnFieldAnimated() {}

    bool IsEnabled() const { return enabled; }
    /// A disabled component gets no steps, updates or contacts; its routines go on.
    void SetEnabled(bool value);
    /// Enabled, and on a shown node.
    bool IsLive() const { return live; }
    /// Removes this component, not its node, at the frame's end.
    void Remove();
    void RemoveNow();

    /// Runs the routine to its first wait. It ends for good when the node is hidden, and does not
    /// start on a hidden one.
    RoutineHandle Run(Routine routine) { return Routines::Start(*this, std::move(routine)); }
    /// Stops what the handle names and runs the routine in its place.
    void Restart(RoutineHandle& handle, Routine routine);
    void StopRoutines() { Routines::StopAll(*this); }

    /// Calls after game time has passed, even on a hidden node. `name` must be a literal.
    void CallAfter(float seconds, std::string_view name, std::function<void()> action);
    void CancelCalls(std::string_view name);
    void CancelCalls();
    bool HasPendingCall(std::string_view name) const;

    /// The class's name without its namespace.
    std::string_view TypeName() const;
    const ComponentType& Type() const { return *type; }

    /// The node this is on. It stays readable for as long as the component does.
    Ref<Node> node;

private:
    friend class DelayedCalls;
    friend class HookLists;
    friend class Node;
    friend class Routines;
    friend struct RoutineState;

    void WakeIfShown();
    void SyncLive();
    void Finish();

    ComponentType* type = nullptr;
    std::vector<RoutineState*> routines;
    std::array<int, static_cast<size_t>(Hook::Moved)> hookSlots{};
    int pendingCalls = 0;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool live = false;
    bool listed = false;
};
