#pragma once

#include "engine/ui/box.h"

/// Places and sizes the active children of its node, in sibling order, and gives an `auto` box the
/// size they need. Switched off, it leaves them, and the box, as they are.
class Layout : public Component, public BoxContent {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnChildrenChanged() override { Invalidate(); }
    void OnFieldAnimated() override { Invalidate(); }

    /// From (0, 0) for the bottom left to (1, 1) for the top right.
    void SetAlign(Vec2 value);
    void Invalidate();

protected:
    explicit Layout(Vec2 defaultAlign) : align{defaultAlign, defaultAlign} {}

    std::vector<Box*> Items() const;
    virtual void PlaceItems(const Rect& room) = 0;
    /// `corner` is the item's top left.
    static void Place(Box& item, Vec2 corner, Vec2 size);
    /// The top left of something of that size aligned in the room.
    Vec2 AlignedCorner(const Rect& room, Vec2 size) const;

    Vec2 spacing{16, 16};
    Insets padding;

private:
    friend class Box;

    void PlaceChildren(const Rect& bounds) { PlaceItems(padding.Inside(bounds)); }

    BoxAnchor align;
};

/// Left to right. Children with a `weight` share the spare width; `fill-y` ones take the height.
class Row : public Layout {
public:
    Row() : Layout({0.5f, 0.5f}) {}

    float NaturalWidth() override;
    float NaturalHeight(float width) override;

private:
    std::vector<float> Widths(const std::vector<Box*>& items, float room) const;
    void PlaceItems(const Rect& room) override;
};

/// Top to bottom. Children with a `weight` share the spare height; `fill-x` ones take the width.
class Column : public Layout {
public:
    Column() : Layout({0.5f, 1}) {}

    float NaturalWidth() override;
    float NaturalHeight(float width) override;

private:
    void PlaceItems(const Rect& room) override;
};

/// Cells of one size, filled row by row.
class Grid : public Layout {
public:
    Grid() : Layout({0.5f, 1}) {}

    void Describe(Fields& fields) override;
    float NaturalWidth() override;
    float NaturalHeight(float width) override;

    /// 0 for as many as fit.
    void SetColumns(int value);

private:
    int ColumnsIn(float room) const;
    Vec2 BlockSize(int itemCount, int columnCount) const;
    void PlaceItems(const Rect& room) override;

    Vec2 cell{208, 208};
    int columns = 0;
    /// A short last row stands in the middle of the block rather than at its side. For cells laid
    /// out all at once: as the grid fills, its last row moves.
    bool centerLastRow = false;
};
