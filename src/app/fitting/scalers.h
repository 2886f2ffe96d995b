#pragma once

#include "engine/behaviour.h"

class BoxCollider;
class Sprite;
class UIObjectAnchors;

/// Width over height of the screens that are supported.
inline constexpr float tallestAspect = 0.4347826f;
inline constexpr float widestAspect = 0.75f;

/// Base of what stretches a sprite of the world, and a box collider with it, to the real view.
/// Either one that is not named is taken from the scaler's own node.
class SpriteScaler : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

protected:
    void SetHeight(float height);

    Ref<Sprite> objectScale;
    Ref<BoxCollider> boxScale;
};

/// As tall as the view, or taller by as much as the view is, up to the tallest supported screen.
class ObjectScaler : public SpriteScaler {
public:
    /// Half the view's height on the tallest supported screen.
    static constexpr float clampCamSize = 12.42f;

    void Describe(Fields& fields) override;
    void Start() override;

private:
    bool isFullScreen = true;
};

/// Spans the height between itself and a point, once both are anchored.
class PanelScaler : public SpriteScaler {
public:
    void Describe(Fields& fields) override;
    void Start() override;

private:
    Ref<Node> point;
    Ref<UIObjectAnchors> pointAnchors;
    std::vector<Call> callback;
};
