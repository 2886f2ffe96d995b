#include "engine/behaviour.h"

/// Ties a part that was taken out of its gun, such as the end of an arc, to the gun's life: it is
/// hidden with the gun and goes with it.
class PointChild final : public Component {
public:
    void Describe(Fields& fields) override { fields("objParent", objParent); }

    void LateUpdate() override {
        if (!objParent) return node->Destroy();
        if (!objParent->IsShown()) node->SetActive(false);
    }

    void OnDisable() override {
        if (!objParent) node->Destroy();
    }

private:
    Ref<Node> objParent;
};

REGISTER_COMPONENT(PointChild);
