#pragma once

#include "engine/render/drawable.h"
#include "engine/ui/box_fields.h"

class Layout;

/// Implemented by a component that gives an `auto` box its size, in canvas pixels. It calls
/// `Box::Invalidate` when its answers change, and must not read the box to give them.
class BoxContent {
public:
    virtual float NaturalWidth() = 0;
    virtual float NaturalHeight(float width) = 0;

protected:
    ~BoxContent() = default;
};

/// The rectangle of a node on a canvas, in canvas pixels. The node's local position is the offset
/// of the box's pivot from its anchor. A node without a box hands its parent's on to its children.
///
/// Boxes are worked out when they are read or drawn, and only those that a change can affect.
class Box : public Component, public DrawExtent {
public:
    /// The node's box, added if it has none.
    static Box& Of(Node& node);
    /// Brings every shown box, and so the position of its node, up to date.
    static void SettleAll();

    void Describe(Fields& fields) override;
    void OnEnable() override { Settle(); }
    void OnParentChanged() override;
    void OnFieldAnimated() override { NoteOwnChange(); }

    /// In the node's own space, where the pivot is the origin.
    Rect Bounds();
    Vec2 Size() { return Bounds().Size(); }
    /// The upright rectangle round the box, in world units or in another node's space.
    Rect WorldBounds();
    Rect BoundsIn(const Node& space);

    /// A stretched axis ignores its length. An empty length is `auto`.
    void SetWidth(std::optional<float> width);
    void SetHeight(std::optional<float> height);
    void SetSize(Vec2 value);
    bool HasAutoWidth() const { return !size.width; }
    const BoxAnchor& GetAnchor() const { return anchor; }
    void SetAnchor(const BoxAnchor& value);
    void SetPivot(Vec2 value);
    const Insets& Margin() const { return margin; }
    float Weight() const { return weight; }
    void SetWeight(float value);
    bool IsLoose() const { return loose; }

    /// The natural size of the content has changed.
    void Invalidate();
    /// Works out this box and those below it now, rather than before the next drawing.
    void Settle();
    /// The size the box asks for: its own, or on an `auto` axis that of its content.
    float WantedWidth();
    float WantedHeight(float width);

    bool LiesOutside(const Rect& worldArea) const override;

private:
    friend class Canvas;
    friend class Layout;

    Box* Outer() const;
    Layout* ParentLayout() const;
    BoxContent* Content() const;
    Vec2 Pivot() const { return pivot ? pivot->Center() : anchor.Center(); }
    Rect AnchorArea() const;
    void FollowAnchor();
    void MarkStale();
    void NoteOwnChange();
    void Arrange();
    static void ArrangeBelow(const Node& node, bool hasResized);
    void SetSlotSize(Vec2 value);
    void PlaceInSlot(const Rect& slot);

    BoxAnchor anchor;
    BoxSize size;
    /// Shrinks the parent's rectangle before the anchor is found in it.
    Insets margin;
    /// By default the point that matches the anchor: a `top` box hangs from the middle of its top.
    std::optional<BoxAnchor> pivot;
    /// In a row or column, this box's share of the length that the others leave over.
    float weight = 0;
    /// Left alone by the parent's layout.
    bool loose = false;

    Rect bounds;
    /// What a layout last gave the box. It holds when that layout is switched off or left.
    std::optional<Vec2> slotSize;
    std::optional<float> naturalWidth;
    /// A width, and the natural height at that width.
    std::optional<Vec2> naturalHeight;
    bool isStale = true;
    bool isQueued = false;
};
