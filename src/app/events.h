#pragma once

#include <any>

#include "app/event_id.h"
#include "engine/scene/signal.h"

/// The scene's event bus. A post calls every listener at once. A listener ends with its owner or
/// with the scene, and an owner has one listener for an event, so listening on every enable is
/// safe.
namespace Events {

using Channel = Signal<const std::any&>;

Channel& ChannelOf(EventID id);

inline void Post(EventID id, const std::any& payload = {}) { ChannelOf(id)(payload); }

inline void Listen(EventID id, const Object* owner, std::function<void()> action) {
    ChannelOf(id).Set(owner, [action = std::move(action)](const std::any&) { action(); });
}

/// The payload must have been posted as exactly this type.
template <class Payload>
void Listen(EventID id, const Object* owner,
            std::type_identity_t<std::function<void(const Payload&)>> action) {
    ChannelOf(id).Set(owner, [action = std::move(action)](const std::any& payload) {
        action(std::any_cast<const Payload&>(payload));
    });
}

/// With a method that takes nothing, or the payload.
template <class T, class Base, class... Payload>
void Listen(EventID id, T* owner, void (Base::*method)(Payload...)) {
    ChannelOf(id).Set(owner, [owner, method]([[maybe_unused]] const std::any& payload) {
        (owner->*method)(std::any_cast<const std::decay_t<Payload>&>(payload)...);
    });
}

inline void StopListening(EventID id, const Object* owner) { ChannelOf(id).Remove(owner); }

}  // namespace Events
