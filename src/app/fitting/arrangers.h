#pragma once

#include "app/fitting/padding.h"
#include "engine/behaviour.h"

// Helpers that arrange the children of a node of the world. With its refresh flag set in a
// template, each does its work once, as that template loads. On a canvas use `Row`, `Column` and
// `Grid`.

/// A row or a column that begins at the first child.
class Align : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    void SetAlign(bool includeInactive);

private:
    float distance = 0;
    bool verticle = false;
    int direction = 1;
    bool isRefresh = false;
};

/// A grid of the active children, centred on the node and hanging below it.
class GridLayoutManager : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Start() override { UpdateGridLayout(); }

    /// Answers the number of rows.
    int UpdateGridLayout();

private:
    Vec2 cellSize;
    Vec2 spacing;
    Padding padding;
    /// As many columns as the view's width holds.
    bool flexible = true;
    int fixedColumnCount = 0;
    bool refresh = false;
};
