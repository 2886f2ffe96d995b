/*
 * After a step, finds what each listening collider overlaps and tells its node's components what
 * began, went on or ended. `Report` gathers the listeners and `ReportFor` compares the overlaps of
 * now with those kept in `touching`. Exits are told first, then enters and stays. The working
 * lists are static and shared between calls, so a hook must not lead back into `Report`.
 */
#include "engine/physics/contacts.h"

#include <limits>

#include "engine/physics/collider_index.h"

void Contacts::Report() {
    constexpr float far = std::numeric_limits<float>::max();
    // Hooks pool and spawn things, so they are called from a snapshot.
    static std::vector<Collider*> listeners;
    listeners.clear();
    ColliderIndex::Scan({{-far, -far}, {far, far}}, LayerMask::All(),
                        [](Collider& collider, const Shape&) {
                            if (!collider.touches.IsEmpty()) listeners.push_back(&collider);
                        });
    for (Collider* collider : listeners) {
        // A hook of an earlier listener may have switched this one off.
        if (collider->life != 0) ReportFor(*collider);
    }
}

void Contacts::ReportFor(Collider& collider) {
    static auto& before = *new std::vector<Collider::Touch>;
    static auto& now = *new std::vector<Collider::Touch>;
    // Worked out afresh, since an earlier listener's hooks may have moved this node.
    const Shape own = collider.WorldShape();
    ColliderIndex::Scan(own.Bounds(), collider.touches, [&](Collider& other, const Shape& shape) {
        if (other.node != collider.node && own.Overlaps(shape)) now.push_back({other, other.life});
    });
    if (now.empty() && collider.touching.empty()) return;

    // The index lists colliders in no lasting order; sorting by `life` tells the one enabled first
    // before the others.
    std::ranges::sort(now, {}, &Collider::Touch::life);
    before = collider.touching;
    // Stored before any hook runs: one that disables the collider clears this list, and storing it
    // later would bring the contacts back.
    collider.touching = now;
    const auto isIn = [](const auto& touches, const Collider::Touch& touch) {
        // Compares lives, not colliders. If the other side was life 7 and has come back as 12,
        // then 7 exits and 12 enters.
        return std::ranges::count(touches, touch.life, &Collider::Touch::life) > 0;
    };
    const uint64_t life = collider.life;
    for (const auto& touch : before) {
        // Once a hook has disabled this collider, even if it is enabled again, the rest of its old
        // contacts go untold.
        if (collider.life != life || isIn(now, touch)) continue;
        Tell(collider, touch, &Component::OnContactExit);
    }
    for (const auto& touch : now) {
        // The other side too may have been switched off by a hook since the scan.
        if (collider.life != life || touch.other->life != touch.life) continue;
        Tell(collider, touch,
             isIn(before, touch) ? &Component::OnContactStay : &Component::OnContactEnter);
    }
    before.clear();
    now.clear();
}

void Contacts::Tell(Collider& collider, const Collider::Touch& touch,
                    void (Component::*hook)(Collider&)) {
    const auto& components = collider.node->Components();
    // Goes by index and asks for the size each time, because a hook may add components while this
    // runs.
    for (size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        if (component.IsLive()) Guard(&component, [&] { (component.*hook)(*touch.other); });
    }
}
