#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "play/run/object_interfaces.h"

namespace {

constexpr float lifetime = 30;
constexpr float gunZ = -0.5f;

}  // namespace

/// A vine at the field's edge. It grows a gun at each of its points, and withdraws when they are
/// all shot down or its time is up. It is drawn for the left edge.
class Vines final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("idGun", idGun)("allPoints", allPoints)("animator", animator);
    }

    void OnEnable() override {
        node->SetLocalScale({node->Position().x > 0 ? -1.f : 1.f, 1});
        Run(IELive());
    }

private:
    Routine IELive() {
        co_await EndOfFrame();
        for (const auto& point : allPoints) GrowGun(point);
        animator->SetTrigger("Active");
        co_await Seconds(lifetime);
        for (const auto& gun : std::exchange(listGuns, {})) PoolingManager::PoolObject(gun);
        animator->SetTrigger("Hide");
    }

    void GrowGun(const Ref<Node>& point) {
        const Ref<Node> gun = PoolingManager::GetObject(idGun);
        if (!gun) return;
        gun->SetParent(point);
        gun->SetLocalPosition({});
        gun->SetLocalZ(gunZ);
        gun->SetLocalAngle(0);
        gun->SetLocalScale(1);
        gun->Get<IAlive>()->SetDeathEventCallBack(this, [this, gun] { OnGunDestroy(gun); });
        listGuns.push_back(gun);
        gun->SetActive(true);
    }

    // A pooled gun still reports to the vines that it grew on before.
    void OnGunDestroy(const Ref<Node>& gun) {
        if (std::erase(listGuns, gun) > 0 && listGuns.empty()) animator->SetTrigger("Hide");
    }

    int idGun = 0;
    std::vector<Ref<Node>> allPoints;
    Ref<Animator> animator;
    std::vector<Ref<Node>> listGuns;
};

REGISTER_COMPONENT(Vines);
