/*
 * Adds a listening component to the node of the current run and steps frames until the run ends,
 * the revive board shows or the deadline passes. Meanwhile the component fills its two public
 * fields from enemy events, and the command puts them in the answer beside the wave and the kill
 * counts. It hears only what happens after the command has begun.
 */
#include "app/pool/object_pool.h"
#include "data/balance/run/data_balance_enemies.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "play/run/data_collect.h"
#include "play/run/game_session_tracker.h"
#include "play/run/run_boards.h"
#include "play/run/run_events.h"
#include "play/run/waves/game_load_waves.h"

namespace {

/// Notes who gets away and how long each boss lasts.
class Referee final : public Component {
public:
    void Wake() override {
        Events::Listen<Ref<Node>>(EventID::OnSpawnEnemy, this, [this](auto& enemy) {
            if (IsBoss(*enemy)) bossCameAt = Time::Now();
        });
        Events::Listen<Ref<Node>>(EventID::OnEnemyDie, this, [this](auto& enemy) {
            // Each knock-out under a name counts one up and each death one down, so three
            // knock-outs and two deaths leave 1.
            --escaped[enemy->name];
            if (!IsBoss(*enemy)) return;
            bosses.push_back({{"id", IdOf(*enemy)}, {"seconds", Time::Now() - bossCameAt}});
        });
        Events::Listen<Ref<Node>>(EventID::OnEnemyKnockedOut, this,
                                  [this](auto& enemy) { ++escaped[enemy->name]; });
    }

    std::map<std::string, int> escaped;
    drive::Json bosses = drive::Json::array();

private:
    static int IdOf(const Node& enemy) { return enemy.Get<IPooling>()->GetID(); }
    static bool IsBoss(const Node& enemy) { return IsBossId(IdOf(enemy)); }

    float bossCameAt = 0;
};
REGISTER_COMPONENT(Referee);

}  // namespace

/// `finish SECONDS`: lets the run go on until it ends, asks for a paid revive or is out of time.
DRIVER_COMMAND(finish) {
    const auto waves = GameLoadWaves::Existing();
    if (!waves) drive::Fail("there is no run");
    const Ref<Referee> referee = waves->node->Add<Referee>();
    const float deadline = Time::Now() + command.Float(0);
    // Checked before the first step too, so a run that is already over costs no frame.
    while (!GameSessionTracker::RunEndedInThisScene() && !RunBoards::IsRebornShown() &&
           Time::Now() < deadline) {
        drive::Step();
    }
    // A zero means that the deaths under that name matched the knock-outs.
    std::erase_if(referee->escaped, [](const auto& entry) { return entry.second == 0; });
    command.answer.update({{"isShotDown", RunBoards::IsRebornShown()},
                           {"wave", waves->CurrentWave().index},
                           {"kills", DataCollect::Kill},
                           {"enemies", DataCollect::EnemyCount},
                           {"escaped", referee->escaped},
                           {"bosses", referee->bosses}});
}
