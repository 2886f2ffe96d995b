#pragma once

#include "engine/behaviour.h"

/// Room left round something, in world units.
struct Padding {
    Padding() = default;
    Padding(float top, float bot, float left, float right)
        : top(top), bot(bot), left(left), right(right) {}

    void Describe(Fields& fields) { fields("top", top)("bot", bot)("left", left)("right", right); }

    float top = 0;
    float bot = 0;
    float left = 0;
    float right = 0;
};

// Layouts of child objects of the world, in local units. Unlike the interface's layouts they act
// only when asked, or once when they start.

/// Children a fixed distance apart, laid out when asked, or once when it wakes with `isRefresh`.
class SpacedChildren : public Component {
public:
    void Wake() override;

    virtual void SetAlign(bool includeInactive) = 0;
    float GetDistance() const { return distance; }

protected:
    /// Whether the layout on waking takes the switched-off children too.
    explicit SpacedChildren(bool refreshTakesAll) : refreshTakesAll(refreshTakesAll) {}

    float distance = 0;
    bool isRefresh = false;

private:
    bool refreshTakesAll;
};

/// A row along x, or a column along y, counted from where the first child stands.
class Align : public SpacedChildren {
public:
    Align() : SpacedChildren(true) {}

    void Describe(Fields& fields) override;
    void SetAlign(bool includeInactive) override;

private:
    /// A column along y instead of a row.
    bool verticle = false;
    /// 1 or -1.
    int direction = 1;
};

/// A row centred on the parent.
class AlignCenter : public SpacedChildren {
public:
    AlignCenter() : SpacedChildren(false) {}

    void Describe(Fields& fields) override;
    void SetAlign(bool includeInactive) override;
};

/// Cells of one size in rows from the top, centred across. With `flexible` as many columns as the
/// view's width holds.
class GridLayoutManager : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override { UpdateGridLayout(); }

    /// Answers the number of rows.
    int UpdateGridLayout();
    /// For the next layout.
    void UpdateSpacing(float x, float y) { spacing = {x, y}; }

private:
    int ColumnCount() const;

    Vec2 cellSize;
    Vec2 spacing;
    Padding padding;
    bool flexible = true;
    int fixedColumnCount = 0;
    int rowCount = 0;
    bool refresh = false;
};

/// Turns the children like the spokes of a fan, once when it wakes with `arrange` set.
class ArrangeCircle : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

private:
    void Arrange();

    /// Degrees shared out among the children.
    float arcRange = 360;
    float startAngle = 0;
    bool arrange = false;
};
