#include "engine/behaviour.h"

/// Shrinks a card of a carousel by its distance from the carousel's middle.
class ItemScale final : public Component {
public:
    void Describe(Fields& fields) override { fields("parent", parent)("amount", amount); }

    void LateUpdate() override {
        const float distance = std::abs(node->Position().x - parent->Position().x);
        node->SetLocalScale(1 - Clamp(amount * distance / 100, 0, 1));
    }

private:
    Ref<Node> parent;
    /// Per cent for each world unit.
    float amount = 1;
};

REGISTER_COMPONENT(ItemScale);
