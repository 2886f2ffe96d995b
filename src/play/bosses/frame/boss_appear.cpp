#include "play/bosses/frame/boss_frame.h"
#include "play/run/enemies/enemy_controller.h"

namespace Enemy {

/// Leaves the field quiet for a moment before the boss's entrance.
class BossAppear final : public EnemyAppear {
public:
    void Appear(std::function<void()> callback) override {
        if (node->Get<BossFrame>()->isTest) return callback();
        Restart(appear, IEWait(std::move(callback)));
    }

private:
    static Routine IEWait(std::function<void()> callback) {
        co_await Seconds(1);
        if (callback) callback();
    }

    RoutineHandle appear;
};

REGISTER_COMPONENT(BossAppear);

}  // namespace Enemy
