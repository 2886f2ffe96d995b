#pragma once

#include "engine/behaviour.h"
#include "engine/render/painter.h"

/// Something that shows while it is enabled. A higher `order` draws later, then a smaller z, then
/// what comes later in the tree. Inside a `DrawRoot` only the tree counts.
class Drawable : public Component {
public:
    /// The painter comes with this node's transform, the plain material, and the shade and clip of
    /// the groups above. Drawing must change nothing that the game can see: most frames of a test
    /// are never drawn.
    virtual void Draw(Painter& painter) = 0;
    void Describe(Fields& fields) override { fields("order", order); }

    int order = 0;
};

/// A mixin for a component that changes how its node and everything below it are drawn, for as
/// long as it is enabled.
class DrawGroup {
public:
    virtual Shade GroupShade() const { return {}; }
    /// In the node's local space.
    virtual std::optional<Rect> GroupClip() const { return std::nullopt; }
    /// Moves the picture, within the node's local space, without moving any node.
    virtual std::optional<Affine> GroupWarp() const { return std::nullopt; }

protected:
    ~DrawGroup() = default;
};

/// A mixin for a component that can tell when nothing of its subtree could be seen.
class DrawExtent {
public:
    virtual bool LiesOutside(const Rect& worldArea) const = 0;

protected:
    ~DrawExtent() = default;
};

/// Tints, fades, flashes or greys a whole subtree.
class Tint : public Component, public DrawGroup {
public:
    void Describe(Fields& fields) override;
    Shade GroupShade() const override;

    Color color;
    /// On top of the colour's own.
    float alpha = 1;
    float flash = 0;
    float grey = 0;
};

/// Sorts as one item, by its `order` and z, and draws its subtree in tree order.
class DrawRoot : public Component {
public:
    void Describe(Fields& fields) override { fields("order", order); }
    virtual int SortOrder() const { return order; }
    /// Whether, inside another root, it leaves that one and sorts by itself. It then keeps the
    /// shade of the groups above it but not their clips.
    virtual bool SortsApart() const { return false; }
    /// The interface is never shown in a `WorldView`.
    virtual bool IsInterface() const { return false; }

    int order = 0;
};

/// Shows the world inside a board: while it is enabled, whatever is not interface and has at least
/// `lowestOrder` is drawn at this point of the canvas, within `Area`, and nowhere else.
class WorldView : public Drawable {
public:
    void Describe(Fields& fields) override;
    /// Local; by default `size` round the node.
    virtual Rect Area() const { return Rect::Around({}, size); }
    void Draw(Painter&) final {}

    Vec2 size{1080, 1920};
    /// Backdrops lie lower, and stay where they are.
    int lowestOrder = -50;
};
