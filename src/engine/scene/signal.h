#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/ref.h"

/// A list of listeners. Each has an owner and ends with it, so a listener may capture `this`.
/// Listeners may be added and removed while the signal is raised; new ones hear the next raise.
template <class... Args>
class Signal {
public:
    /// With no owner the listener lasts as long as the signal.
    void Add(const Object* owner, std::function<void(Args...)> action) {
        std::erase_if(listeners, [](const auto& listener) { return listener->owner.HasEnded(); });
        listeners.push_back(std::make_shared<Listener>(owner, std::move(action)));
    }
    template <class T, class Base>
    void Add(T* owner, void (Base::*method)(Args...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }
    /// Like `Add`, but takes the place of the owner's earlier listeners: safe on every enable.
    template <class T, class Action>
    void Set(T* owner, Action action) {
        Remove(owner);
        Add(owner, std::move(action));
    }

    void Remove(const Object* owner) {
        std::erase_if(listeners, [owner](const auto& listener) {
            return listener->removed = listener->owner.Get() == owner;
        });
    }
    void Clear() {
        for (const auto& listener : listeners) listener->removed = true;
        listeners.clear();
    }
    bool IsEmpty() const { return listeners.empty(); }

    void operator()(Args... args) const {
        if (listeners.size() == 1) return Tell(listeners.front(), args...);
        for (const auto& listener : std::vector(listeners)) Tell(listener, args...);
    }

private:
    struct Listener {
        Watch owner;
        std::function<void(Args...)> action;
        bool removed = false;
    };

    static void Tell(std::shared_ptr<Listener> listener, Args... args) {
        if (listener->removed || listener->owner.HasEnded()) return;
        Guard(listener->owner.Get(), [&] { listener->action(args...); });
    }

    std::vector<std::shared_ptr<Listener>> listeners;
};
