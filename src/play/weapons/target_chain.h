#pragma once

#include "engine/behaviour.h"
#include "engine/physics/physics.h"
#include "play/weapons/shot_timer.h"

/// The enemies that a lightning gun strikes. The first is kept for as long as it can be; the others
/// are sought anew each time, each in a smaller circle.
class TargetChain {
public:
    /// What distances are measured to, and from where the later targets are sought.
    enum class Style { EdgesFromGun, CentresFromGun, CentresFromLastTarget };
    /// What becomes of the chain when its first target can no longer be struck: the next one
    /// that still can takes its place, or the whole chain is sought anew.
    enum class Loss { PromotesNext, StartsOver };

    /// Bolts start this far above their gun.
    static constexpr Vec2 muzzleOffset{0, 0.25f};
    /// What a shield takes of the bolt that it catches.
    static constexpr float shieldShare = 0.2f;
    /// What is left of the damage, and of the search radius, at that link.
    static float Falloff(int link);
    /// The first shield on the way to the target; a miss when there is none.
    static CastHit ShieldBefore(Vec2 from, const Node& target, LayerMask layers);

    TargetChain(Style style, Loss loss) : style(style), loss(loss) {}

    const std::vector<Ref<Node>>& Renew(Vec2 start, float range, int length, LayerMask layers);

private:
    float DistanceTo(Vec2 from, const Node& target) const;
    Ref<Node> GetEnemy(Vec2 center, float radius, LayerMask layers) const;

    Style style;
    Loss loss;
    std::vector<Ref<Node>> listEnemies;
};

/// Where a bolt without a target gropes: a random point above its gun, which it keeps for a while.
class IdlePoint {
public:
    /// On the circle of that radius, at least `minHeight` above the origin.
    Vec2 Get(Vec2 origin, float radius, float minHeight, float keepSeconds);
    void Forget() { timer = {}; }

private:
    ShotTimer timer;
    Vec2 posFake;
};
