#pragma once

#include "engine/render/drawable.h"

/// Fades a subtree (see `Tint`) and, apart from that, says whether it takes taps.
class Group : public Tint {
public:
    void Describe(Fields& fields) override;

    /// When false, fingers pass through everything in the group.
    bool blocksTaps = true;
    /// When false, its controls still stop fingers but do not answer them.
    bool interactable = true;
};

/// Cuts off drawing and hits outside its box.
class Mask : public Component, public DrawGroup {
public:
    void Wake() override;
    std::optional<Rect> GroupClip() const override;
};

/// Shows the world, at this point of the canvas's drawing order, within its box.
class WorldBox : public WorldView {
public:
    void Describe(Fields& fields) override { fields("lowestOrder", lowestOrder); }
    void Wake() override;
    Rect Area() const override;
};
