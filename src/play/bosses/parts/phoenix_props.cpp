#include "engine/animation/animator.h"
#include "engine/behaviour.h"

/// A pooled hole at the side of the field that opens, fires for a while and closes. Its clips
/// bring out the guns and return it to the pool.
class PhoenixBlackHole final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("attackDuration", attackDuration)("allGuns", allGuns)("animator", animator);
        fields("OnStartAttack", &PhoenixBlackHole::OnStartAttack);
    }

    void OnEnable() override {
        for (const auto& gun : allGuns) gun->SetAngle(node->Position().x < 0 ? 90 : -90);
        ShowGuns(false);
        Run(IESpawnGuns());
    }

private:
    void OnStartAttack() { ShowGuns(true); }

    void ShowGuns(bool isShown) const {
        for (const auto& gun : allGuns) gun->SetActive(isShown);
    }

    Routine IESpawnGuns() const {
        co_await EndOfFrame();
        animator->SetTrigger("Active");
        co_await Seconds(attackDuration);
        ShowGuns(false);
        animator->SetTrigger("Hide");
    }

    float attackDuration = 10;
    /// Their up axes are turned to the nearer side wall.
    std::vector<Ref<Node>> allGuns;
    Ref<Animator> animator;
};

/// Eases its node after a target.
class PhoenixDrones final : public Component {
public:
    void Describe(Fields& fields) override { fields("target", target)("speed", speed); }

    void Update() override {
        node->SetPosition(Lerp(node->Position(), target->Position(), speed * Time::Delta()));
    }

private:
    Ref<Node> target;
    float speed = 8;
};

REGISTER_COMPONENT(PhoenixBlackHole, PhoenixDrones);
