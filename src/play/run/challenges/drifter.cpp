#include "play/run/challenges/drifter.h"

#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "engine/core/random.h"
#include "play/run/game_manager.h"
#include "play/run/game_screen.h"

namespace {

constexpr float outOfSight = 1;

/// Lets a copy of a template in at the top now and then, on alternate sides.
class Dropper final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("drop", drop)("holder", holder)("first", first)("every", every)("range", range);
    }
    void OnEnable() override { Run(IEDrop()); }

private:
    Routine IEDrop() {
        co_await Seconds(first);
        for (float side = -1;; side = -side) {
            drop->Clone(holder)->SetPosition(
                {side * gameRandom.Range(0.f, range), GameScreen::YSpawner + outOfSight});
            co_await Seconds(every);
        }
    }

    Ref<Node> drop;
    /// What has been dropped lives here, and so outlasts the dropper.
    Ref<Node> holder;
    float first = 3;
    float every = 9;
    /// The farthest from the middle.
    float range = 4;
};

/// Locks the ship's weapons when it comes too near.
class EmpHazard final : public Drifter {
    void OnShipNear() override {
        Events::Post(EventID::EMPAttack);
        Vanish();
    }
};

}  // namespace

REGISTER_COMPONENT(Dropper, EmpHazard);

void Drifter::Describe(Fields& fields) {
    fields("speed", speed)("reach", reach)("effectId", effectId);
}

void Drifter::Update() {
    node->Move({0, -speed * Time::Delta()});
    const Ref<Node> ship = GameManager::Player();
    if (node->Position().y < GameScreen::Bot() - outOfSight) {
        OnLost();
        node->Destroy();
    } else if (ship && ship->IsShown() && Distance(ship->Position(), node->Position()) <= reach) {
        OnShipNear();
    } else {
        OnShipAway();
    }
}

void Drifter::Vanish() {
    PoolingManager::Show(effectId, node->Position());
    node->Destroy();
}
