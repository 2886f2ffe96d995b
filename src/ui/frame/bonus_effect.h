#pragma once

#include "engine/behaviour.h"
#include "engine/render/effects/ramp.h"

struct SpriteFrame;

namespace BE {

/// Flies one icon along a path, a point a frame, then on to wherever its target is by then.
class EffectMove : public Component {
public:
    void Fly(std::vector<Vec2> path, const Ref<Node>& target, float stride,
             std::function<void()> onEnd);

private:
    Routine IEFly(std::vector<Vec2> path, Ref<Node> target, float stride,
                  std::function<void()> onEnd);
};

/// Bursts of icons that fly to a counter. The statics act on the component that woke last, and do
/// nothing when it is gone. On a canvas the icons draw where it stands; elsewhere, above
/// everything.
class BonusEffect : public Component {
public:
    static Ref<BonusEffect> Instance();
    /// Releases an icon a frame, and calls `onEnd` as each arrives. A scale of -1 is drawn from
    /// `size`, and a number of -1 is `countSeed`.
    static void ShowStatic(Vec2 start, const Ref<Node>& target, const SpriteFrame* iconBonus,
                           std::function<void()> onEnd, float objScale = -1, int number = -1);
    static void SetSeedActiveStatic(bool active);

    void Describe(Fields& fields) override;
    void Wake() override;

    int countSeed = 50;
    /// How far the icons swing out before they turn to the target.
    float radius = 1;
    FloatRange size{0.6f, 0.9f};
    FloatRange speedSeed{2.2f, 3};

private:
    Routine IERelease(Vec2 start, Ref<Node> target, const SpriteFrame* icon,
                      std::function<void()> onEnd, float scale, int number);
    Ref<Node> IdleSeed();

    Ref<Node> allSeed;
};

}  // namespace BE
