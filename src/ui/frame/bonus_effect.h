#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "engine/render/effects/ramp.h"

struct SpriteFrame;

namespace BE {

/// Flies one icon along a path, a point a frame, then on to wherever its target is by then.
class EffectMove : public Component {
public:
    /// Calls the effect's `onEnd` of the moment it arrives, and hides itself.
    void Fly(std::vector<Vec2> path, const Ref<Node>& target, float stride);

private:
    Routine IEFly(std::vector<Vec2> path, Ref<Node> target, float stride);
};

/// Bursts of icons that fly to a counter. The statics act on the component that woke last, and do
/// nothing when it is gone. On a canvas the icons draw where it stands; elsewhere, above
/// everything.
class BonusEffect : public Component {
public:
    static Ref<BonusEffect> Instance();
    /// Releases an icon a frame from about `start` and calls `onEnd` as each arrives. A scale of
    /// -1 is drawn from `size`, and a number of -1 is `countSeed`.
    static void ShowStatic(const Ref<Node>& start, const Ref<Node>& target,
                           const SpriteFrame* iconBonus, std::function<void()> onEnd,
                           float objScale = -1, int number = -1);
    static void ShowStatic(Vec2 startPoint, const Ref<Node>& target, const SpriteFrame* iconBonus,
                           std::function<void()> onEnd);
    /// Hiding the icons also drops the ones in flight.
    static void SetSeedActiveStatic(bool active);

    void Describe(Fields& fields) override;
    void Wake() override;

    int countSeed = 50;
    /// How far the icons swing out before they turn to the target.
    float radius = 1;
    FloatRange size{0.6f, 0.9f};
    FloatRange speedSeed{2.2f, 3};
    /// The last burst's: icons of an earlier burst that arrive later call it too.
    std::function<void()> onEnd;
    Ref<Node> allSeed;

private:
    Routine IERelease(Vec2 start, Ref<Node> target, const SpriteFrame* icon, float scale,
                      int number);
    Ref<Node> IdleSeed();
};

}  // namespace BE
