/*
 * Keeps the set of zones that now hold the ship, then derives its alpha and touchability from
 * whether that set is empty.
 */
#include "play/ship/skills/player_invisible.h"

#include "engine/animation/skeleton.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/player_controller.h"

REGISTER_COMPONENT(PlayerInvisible);

namespace {

constexpr float hiddenAlpha = 0.4f;

}  // namespace

void PlayerInvisible::SetInvisible(const Ref<Node>& zone, bool invisible, bool /*heal*/) {
    // Erasing first keeps one entry per zone even when a zone reports in every frame. With two
    // zones overlapping, leaving one still leaves the ship hidden.
    std::erase(listZoneInvisible, zone);
    if (invisible) listZoneInvisible.push_back(zone);

    const auto ship = node->GetInParents<PlayerController>();
    const Ref<Fuselage>& fuselage = ship->GetFuselage();
    // A revive and a victory decide about the hit-box themselves.
    if (!fuselage || ship->IsReborning()) return;
    const bool isHidden = !listZoneInvisible.empty();
    fuselage->skeleton->SetAlpha(isHidden ? hiddenAlpha : 1);
    if (!ship->IsVictorious()) fuselage->SetTouchable(!isHidden);
}
