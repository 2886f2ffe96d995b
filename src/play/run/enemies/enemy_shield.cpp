#include "play/run/enemies/enemy_controller.h"
#include "play/run/enemies/enemy_effect.h"
#include "play/run/enemies/enemy_health.h"

namespace Enemy {
namespace {

/// A screen with a health of its own, which stops shots until it breaks.
class EnemyShield final : public Component {
public:
    void Start() override {
        const auto health = node->Get<EnemyHealth>();
        health->Initialize(node->GetInParents<EnemyController>()->WaveIndex());
        health->SetDeathEventCallBack(
            this, [this] { node->Get<EnemyEffect>()->OnDie([this] { node->SetActive(false); }); });
    }
};

}  // namespace

REGISTER_COMPONENT(EnemyShield);

}  // namespace Enemy
