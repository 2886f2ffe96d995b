/*
 * Sets the line's root at the given point, shifted slightly in depth, and turns both world
 * positions into the line's own space before storing them.
 */
#include "play/bosses/parts/boss_auto_check_bomb_zone.h"

#include "engine/render/effects/stroke.h"

REGISTER_COMPONENT(BossAutoCheckBombZone);

namespace {

constexpr float rootLift = 0.1f;

}  // namespace

void BossAutoCheckBombZone::Tether(const Node& point) {
    pointRoot->SetPosition(point.Position(), point.Z() - rootLift);
    const Affine toLine = line->node->ToWorld().Inverse();
    line->points = {toLine.Point(point.Position()), toLine.Point(node->Position())};
}
