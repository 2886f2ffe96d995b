#pragma once

#include <array>

#include "engine/behaviour.h"

class Box;

/// The tutorial pointer: a hand and a frame that follow a control wherever it moves. While the
/// control is hidden or behind a popup, so is the pointer. In a scene without one the statics do
/// nothing.
class IntructionObject : public Component {
public:
    static Ref<IntructionObject> Instance();
    /// Covers everything but the target. The covers give up after ten taps on them.
    static void SetObject(const Ref<Node>& target) { Point(target, true); }
    static void SetObjectNoBlock(const Ref<Node>& target) { Point(target, false); }
    static void Hide() { Point({}, false); }

    static bool IsShowing();
    static bool IsBlockingUI();
    static Ref<Node> CurrentTarget();

    void Describe(Fields& fields) override;
    void LateUpdate() override { Follow(); }

private:
    static void Point(const Ref<Node>& target, bool blocks);
    void Follow();
    bool IsTargetBehindOverlay() const;
    Rect TargetBounds() const;
    void OnClickCover();

    Ref<Node> pointer;
    Ref<Node> hand;
    Ref<Box> frame;
    Ref<Node> parentCovers;
    /// Left, right, below and above the hole.
    std::array<Ref<Box>, 4> covers;

    Ref<Node> target;
    int tapsUntilUncovered = 0;
};
