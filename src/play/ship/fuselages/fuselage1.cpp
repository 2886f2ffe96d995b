/*
 * Flies a missile from the ship to the middle of the field and sets off a shockwave there. The
 * cast settles the blast, then hands it to a routine that runs on the game's manager.
 */
#include "app/pool/pooling_manager.h"
#include "play/run/game_play_manager.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/ship_blasts.h"

using namespace DataBalanceFuselage;

/// Sends a missile to the middle of the field, where it bursts into a shockwave.
class Fuselage1 : public Fuselage {
public:
    void OnActiveSkill() override {
        // Filled in at the cast, because the static routine has no fuselage whose rank it could
        // ask.
        const Shockwave blast{
            .layers = ShipBlasts::Hostile(),
            .stunDuration = HasSubEffect() ? SubEffectStunOfFuselage1 : 0,
            .share = {GetShockWaveDamageMinOfFuselage1, GetShockWaveDamagePercentOfFuselage1,
                      GetShockWaveDamageBossMinOfFuselage1,
                      GetShockWaveDamageBossPercentOfFuselage1},
        };
        // The missile outlives the ship that fired it.
        GamePlayManager::Instance()->Run(IEAttackSkill(node->Position(), blast));
    }

private:
    static constexpr int missileId = 93009;
    static constexpr int blastId = 91012;
    static constexpr float missileSpeed = 8;
    static constexpr Vec2 target{0, 0};

    // Static, with arguments by value, so that nothing in it points back to a ship that may be
    // gone after a wait.
    static Routine IEAttackSkill(Vec2 start, Shockwave blast) {
        // Without a missile from the pool the flight is skipped, and the blast still goes off.
        if (const auto missile =
                PoolingManager::Show(missileId, start, 0, HeadingOf(target - start))) {
            // The exact comparison can end because MoveTowards stops on the target instead of
            // passing it.
            while (missile->Position() != target) {
                missile->SetPosition(
                    MoveTowards(missile->Position(), target, missileSpeed * Time::Delta()));
                co_await NextFrame();
            }
            PoolingManager::PoolObject(missile);
        }
        Energy_Shockwave::Burst(blastId, target, blast);
    }
};

REGISTER_COMPONENT(Fuselage1);
