#pragma once

#include "app/util/callbacks.h"
#include "engine/behaviour.h"

class BoxCollider;
class Sprite;
class UIObjectAnchors;

// Stretch pictures and colliders of the world to the real view. Sizes are the drawn sizes of
// sprites, in world units. A sprite or collider field left empty in the template is the node's own.

/// A scaler of a sprite and, if it has one, a box collider.
class SpriteBoxScaler : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

protected:
    Ref<Sprite> objectScale;
    Ref<BoxCollider> boxScale;
};

/// Makes a backdrop as tall as the view, and can keep its top or its bottom where the design
/// frame has it.
class BgObjectScaler : public SpriteBoxScaler {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    bool parentAnchorOnTop = false;
    bool unAnchorTop = false;
};

/// Stretches a sprite between two points, whenever it is enabled.
class BgObjectScalePoints : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    Ref<Sprite> sprRenderder;
    Ref<Node> pointTop;
    Ref<Node> pointBot;
};

/// Covers the whole view.
class ObjectFullScreen : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

private:
    Ref<Sprite> bgRenderer;
    Ref<BoxCollider> boxScale;
};

/// Grows a sprite with the view's height, up to that of the tallest screen.
class ObjectScaler : public Component {
public:
    /// The half-height of the view on the tallest screen, 2.3 times as high as it is wide.
    static constexpr float clampCamSize = 12.42f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

private:
    Ref<Sprite> objectScale;
    /// As tall as that view; otherwise the design height grows in proportion.
    bool isFullScreen = true;
};

/// A panel that reaches from itself down or up to a point, both anchored to the view.
class PanelScaler : public SpriteBoxScaler {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<Node> point;
    Ref<UIObjectAnchors> pointAnchors;
    /// Once it has its size.
    Callbacks callback;
};

/// As wide as the view, but no wider than a 3 : 4 screen shows.
class ScaleObject : public SpriteBoxScaler {
public:
    void Start() override;
};

/// Grows a sprite in both directions with the view's height.
class UIObjectScaler : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

private:
    Ref<Sprite> image;
};

/// Shrinks an item as it moves sideways from the centre line, to nothing `1 / amount` away.
class ItemScaler : public Component {
public:
    void Describe(Fields& fields) override { fields("amount", amount); }
    void Update() override;

private:
    float amount = 1;
};
