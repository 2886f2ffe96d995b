#pragma once

#include "engine/behaviour.h"

class Sprite;

/// Width over height of the screens that are supported.
inline constexpr float tallestAspect = 0.4347826f;
inline constexpr float widestAspect = 0.75f;

/// As tall as the view, or taller by as much as the view is, up to the tallest supported screen.
/// Without a sprite named, it stretches the one on its own node.
class ObjectScaler : public Component {
public:
    /// Half the view's height on the tallest supported screen.
    static constexpr float clampCamSize = 12.42f;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

private:
    Ref<Sprite> objectScale;
    bool isFullScreen = true;
};
