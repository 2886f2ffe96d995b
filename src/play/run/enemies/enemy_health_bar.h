#pragma once

#include "engine/behaviour.h"

class Label;
class Sprite;

namespace Enemy {

class EnemyHealth;

/// Shows the health of the enemy above it, from the first hit or from a boss's entrance.
class EnemyHealthBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void PlaceDividers();

    Ref<Node> content;
    Ref<Sprite> fill;
    /// Trails behind the fill, to show what the last hits took.
    Ref<Sprite> loss;
    Ref<Label> percent;
    /// A mark that is copied to each border between two lives.
    Ref<Node> divider;
    /// A boss's bar stays at this point of the field.
    std::optional<Vec2> pinnedAt;

    Ref<EnemyHealth> health;
    bool isAnnounced = false;
};

}  // namespace Enemy
