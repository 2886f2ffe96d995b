#pragma once

#include "engine/render/drawable.h"

/// One frame's drawables in the order they are painted. It keeps its memory from frame to frame.
class DrawList {
public:
    /// Finds what shows below `top` and sorts it, leaving out all that a cover over the whole view
    /// hides.
    void Collect(Node& top, const Rect& view);
    void Paint(Painter& painter) const;

private:
    /// What a node inherits from the roots and groups above it.
    struct Context {
        Shade shade;
        Rect clip;
        bool isInRoot = false;
        bool isInterface = false;
        // Of the root.
        int order = 0;
        float z = 0;
        /// In world space.
        Affine warp;
    };

    struct Item {
        int order;
        float z;
        int sequence;
        int context;
        Drawable* drawable;
    };

    void Visit(Node& node, int context);
    int Enter(Node& node, int outer);
    bool IsInWorldView(const Item& item) const;
    bool HidesAllBefore(const Item& item, const Rect& view) const;
    void PaintItem(Painter& painter, const Item& item, const Context& around) const;
    void PaintWorldView(Painter& painter, const Item& viewItem) const;

    std::vector<Context> contexts;
    std::vector<Item> items;
    const WorldView* worldView = nullptr;
    /// The item that painting starts from.
    size_t firstShown = 0;
};
