#include "play/bosses/parts/boss_auto_check_bomb_zone.h"

#include "app/audio/audio_manager.h"
#include "app/pool/pooling_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/stroke.h"
#include "play/run/object_collider.h"

REGISTER_COMPONENT(BossAutoCheckBombZone);

namespace {

constexpr float followRate = 2;
constexpr float fuseTime = 0.25f;
constexpr float rootLift = 0.1f;
constexpr int explosionId = 92020;

bool IsThere(const Ref<Node>& object) { return object && object->IsShown(); }

}  // namespace

void BossAutoCheckBombZone::Describe(Fields& fields) {
    fields("radiusAttack", radiusAttack)("pointRoot", pointRoot)("line", line);
    fields("clearMaskTarget", clearMaskTarget)("Shoot", &BossAutoCheckBombZone::Shoot);
}

void BossAutoCheckBombZone::SetTarget(const Ref<Node>& point, const Ref<Node>& target, float dmg) {
    shoot = false;
    if (target) node->SetPosition(target->Position(), target->Z());
    Restart(tracking, IETrack(point, target, dmg));
}

Routine BossAutoCheckBombZone::IETrack(Ref<Node> point, Ref<Node> target, float damage) {
    while (!shoot && IsThere(point) && IsThere(target)) {
        node->SetPosition(Lerp(node->Position(), target->Position(), followRate * Time::Delta()));
        Tether(*point);
        co_await NextFrame();
    }
    if (shoot) {
        co_await Seconds(fuseTime);
        Blast(damage);
    }
    PoolingManager::PoolObject(node);
}

void BossAutoCheckBombZone::Tether(const Node& point) {
    pointRoot->SetPosition(point.Position(), point.Z() - rootLift);
    const Affine toLine = line->node->ToWorld().Inverse();
    line->points = {toLine.Point(point.Position()), toLine.Point(node->Position())};
}

void BossAutoCheckBombZone::Blast(float damage) const {
    for (const auto& hit :
         Physics::OverlapCircle(node->Position(), radiusAttack, clearMaskTarget)) {
        ObjectCollider::Hurt(hit->node, damage);
    }
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Destroy6);
    PoolingManager::Show(explosionId, node->Position());
}
