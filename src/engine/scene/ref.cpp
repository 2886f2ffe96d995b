/*
 * Decides when a destroyed object's memory goes: marking queues its anchor, the frame's end drops
 * the hold for being alive, and what others still hold waits in `remains` for its last `Ref` or
 * the sweep between scenes.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace {

// Never destroyed: references in statics are released while the process ends.
auto& destroyedThisFrame = *new std::vector<Anchor*>;
auto& remains = *new std::unordered_set<Anchor*>;

}  // namespace

void Anchor::Free() {
    ++watches;  // the object may watch itself
    remains.erase(this);
    delete std::exchange(object, nullptr);
    Unwatch();
}

void Anchor::Unwatch() {
    if (--watches == 0 && holds == 0) delete this;
}

void Object::MarkDestroyed() {
    anchor->destroyed = true;
    destroyedThisFrame.push_back(anchor);
}

void Object::FreeDestroyed() {
    while (!destroyedThisFrame.empty()) {
        Anchor* anchor = destroyedThisFrame.back();
        destroyedThisFrame.pop_back();
        if (anchor->holds > 1) remains.insert(anchor);
        anchor->Release();
    }
}

void Object::FreeRemains() {
    FreeDestroyed();
    const auto held = std::exchange(remains, {});
    // Destructors release the references these objects hold to each other. For two that hold one
    // another, this takes each count from 1 to 2, so neither anchor goes before the last loop.
    for (Anchor* anchor : held) ++anchor->holds;
    for (Anchor* anchor : held) delete std::exchange(anchor->object, nullptr);
    for (Anchor* anchor : held) anchor->Release();
}

void ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }
