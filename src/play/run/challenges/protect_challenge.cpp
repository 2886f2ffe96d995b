#include "engine/ui/image.h"
#include "play/run/base_health.h"
#include "play/run/challenges/challenge_run.h"
#include "play/run/enemies/enemy_effect.h"
#include "play/run/enemies/enemy_gun.h"
#include "play/run/game_setup.h"

namespace {

/// An escort ship flies along and draws fire; it must live to the end.
class ProtectChallenge final : public ChallengeRun {
public:
    void Describe(Fields& fields) override {
        ChallengeRun::Describe(fields);
        fields("escort", escort)("hpPerLevel", hpPerLevel)("bar", bar);
    }

    void Start() override {
        escort->startHp += hpPerLevel * static_cast<float>(GameChallengeSetup::level);
        escort->onHpChanged.Add(this,
                                [this](BaseHealth&) { bar->material.fill = escort->Share(); });
        escort->SetDeathEventCallBack(this, [this] { OnEscortDied(); });
        escort->Initialize();
        Enemy::EnemyGun::decoy = escort->node;
    }

    void LateUpdate() override { escort->igroneDamageTaken = IsDecided(); }

private:
    void OnEscortDied() {
        Enemy::EnemyGun::decoy = nullptr;
        escort->node->Get<EnemyEffect>()->OnDie([this] { escort->node->SetActive(false); });
        Fail();
    }

    Ref<BaseHealth> escort;
    /// Keeps pace with the enemies' damage, as the player cannot upgrade the escort.
    float hpPerLevel = 0;
    Ref<Image> bar;
};

}  // namespace

REGISTER_COMPONENT(ProtectChallenge);
