/*
 * Keeps a slot for each driven property, with its value at rest, its track in the running clip and
 * the value to blend from. Begin fills these in, Apply samples and sets the values, and Restore
 * undoes it all. Tracks name slots by index, so slots are added at the end and not reordered.
 */
#include "engine/animation/pose.h"

int Pose::Include(const AnimatedProperty& property) {
    auto found = std::ranges::find_if(
        slots, [&](const Slot& slot) { return slot.property.IsSameAs(property); });
    // Inserting at the end keeps earlier indexes valid, and the returned iterator replaces the one
    // that growth may invalidate.
    if (found == slots.end()) found = slots.insert(found, {property});
    return static_cast<int>(found - slots.begin());
}

void Pose::Remap(const CloneMap& copies) {
    for (Slot& slot : slots) slot.property.Remap(copies);
}

void Pose::Begin(const Clip& clip, bool mayBlend) {
    for (Slot& slot : slots) slot.track = nullptr;
    for (const Track& track : clip.tracks) slots[track.property].track = &track;
    for (Slot& slot : slots) {
        // A slot with a rest value but no track was moved by an earlier clip and still has to
        // return.
        if (!slot.track && !slot.rest) continue;
        const float now = slot.property.Get();
        // An existing rest value is kept, because the present one may be from the middle of a
        // clip.
        if (!slot.rest) slot.rest = now;
        // A clip that pops or slides something in from rest must start exactly at its first key.
        const bool isEntrance = slot.track && now == *slot.rest && clip.passes != Clip::endless &&
                                slot.track->keys.size() > 1;
        slot.blendFrom = mayBlend && !isEntrance ? std::optional(now) : std::nullopt;
    }
}

void Pose::Apply(float time, float blend) {
    for (Slot& slot : slots) {
        if (slot.rest) ApplyTo(slot, time, blend);
    }
}

void Pose::ApplyTo(Slot& slot, float time, float blend) {
    float value = slot.track ? slot.track->Sample(time, slot.property, *slot.rest) : *slot.rest;
    if (blend < 1 && slot.blendFrom && !slot.property.IsStepped()) {
        // For angles the gap is the difference that DeltaAngle gives, so a blend from 350 to 10
        // degrees need not go back through 180.
        const float gap =
            slot.property.IsAngle() ? DeltaAngle(value, *slot.blendFrom) : *slot.blendFrom - value;
        value += gap * (1 - MyEasy::EasyLerp(blend, EaseType::easeOutQuad));
    } else if (!slot.track) {
        // Back at rest with no blend left, the slot lets go, and later frames leave the property
        // to others.
        slot.rest.reset();
    }
    slot.property.Set(value);  // last, since showing a node may start another clip
}

void Pose::KeepAsRest(float time) {
    for (Slot& slot : slots) {
        if (!slot.track) continue;
        // Remembers the value before the first kept clip, so that Restore can undo several in a
        // row.
        if (!slot.firstRest) slot.firstRest = slot.rest;
        slot.rest = slot.track->Sample(time, slot.property, *slot.rest);
    }
}

void Pose::Restore() {
    for (Slot& slot : slots) {
        const std::optional<float> rest = slot.firstRest ? slot.firstRest : slot.rest;
        // Cleared before the value is set, since setting it may start another clip.
        slot = {slot.property};
        if (rest) slot.property.Set(*rest);
    }
}
