/*
 * Scrolls the scenery in a loop. One component adds up scaled time, and a layer works out its
 * children's places from that total.
 */
#include "play/run/waves/map_movement.h"

#include "app/effects/material_effects.h"

REGISTER_COMPONENT(MapMovement, ParallaxLayer);

void MapMovement::Describe(Fields& fields) { fields("sky", sky)("music", music); }

void MapMovement::Update() { scrolled += Time::Delta() * (sky ? sky->multiple : 1); }

void ParallaxLayer::Describe(Fields& fields) {
    fields("speed", speed)("length", length)("bottom", bottom);
}

void ParallaxLayer::Wake() {
    map = node->GetInParents<MapMovement>();
    for (const auto& piece : node->Children()) homes.push_back(piece->LocalPosition());
}

void ParallaxLayer::LateUpdate() {
    const float shift = speed * map->ScrolledSeconds();
    for (int index = 0; index < std::ssize(homes); ++index) {
        const Vec2 home = homes[index];
        // Worked out from the home, not from the last place, so no error builds up. With bottom
        // -18, length 40, home y 0 and shift 20 it is -18 + Repeat(-2, 40) = 20.
        node->Child(index)->SetLocalPosition(
            {home.x, bottom + Repeat(home.y - bottom - shift, length)});
    }
}
