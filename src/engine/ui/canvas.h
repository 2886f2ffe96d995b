#pragma once

#include "engine/render/drawable.h"

/// The root of an interface: a box 1080 pixels wide and as tall as the screen, kept over the
/// camera's view. Inside another canvas it only gives its subtree an `order` of its own, which
/// decides both drawing and hits; disabled there, it is a node like any other.
class Canvas : public DrawRoot {
public:
    static constexpr float width = 1080;
    /// The drawing order, among things of the world, of a canvas whose `order` is 0.
    static constexpr int baseOrder = 1000;

    /// The nearest canvas at or above the node; empty in the world.
    static Ref<Canvas> Of(const Node& node) { return node.GetInParents<Canvas>(); }
    /// The shown canvases that lie in no other, in tree order.
    static std::vector<Canvas*> Roots();
    static void FollowCamera();

    void Wake() override { CoverView(); }
    void OnEnable() override;
    void OnDisable() override;

    int SortOrder() const override { return baseOrder + order; }
    bool SortsApart() const override { return true; }
    bool IsInterface() const override { return true; }

private:
    bool IsRoot() const;
    void CoverView();
};
