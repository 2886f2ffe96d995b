#pragma once

#include <array>

#include "engine/behaviour.h"

class Sprite;
struct SpriteFrame;

/// Beside a blade's collider. In every physics step it erases the enemy bullets that touch the
/// blade, and reports all that does.
class SawPhysics final : public Component {
public:
    void Describe(Fields& fields) override;
    void Step() override;

    void SetLayer(LayerMask layers) { layerMask = layers; }
    void RevokeEffect(Vec2 position) const;

    std::function<void(const Ref<Node>&)> onCollision;

private:
    LayerMask layerMask;
    std::vector<int> revokeEfxIds{91001, 91002, 91003};
};

/// Base of the guns that are a spinning blade, which trails its place on the gun.
class SawGun : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void LateUpdate() override;
    void OnDisable() override { sawParent->SetActive(false); }

protected:
    /// Of one physics step of contact.
    virtual float ContactDamage() const = 0;

    /// A blade that is out grows or shrinks to its new size.
    void SetSizeSaw(int level, bool isSuper);
    void ShowBlade();
    void HideBlade();

private:
    void OnBladeContact(const Ref<Node>& other);

    Ref<Node> sawParent;
    /// Where the blade belongs; the gun itself unless given.
    Ref<Node> axle;
    Ref<Sprite> sawRenderer;
    /// Normal and super.
    std::array<const SpriteFrame*, 2> sawSprites{};
    Ref<SawPhysics> sawPhysics;
    LayerMask targetLayer;
    LayerMask targetLayerSuper;
    float sizeSuper = 4.3f;
    /// The share of its lag that the blade makes up in a second.
    float speedSawLerp = 28;

    float size = 0;
    bool hide = false;
    /// The blade's own place in the world, whatever the ship has done since the last frame.
    Vec2 estimatePosition;
};
