#pragma once

#include "engine/behaviour.h"

class Camera;

/// Keeps an object of the world as far from an edge or a corner of the real view as it lies from
/// that of the design frame. Top and bottom are those of the safe area.
class UIObjectAnchors : public Component {
public:
    /// The edge or corner of the view that an object keeps to.
    enum class Anchor {
        None,
        Center,
        Bottom,
        BottomLeft,
        BottomRight,
        Top,
        TopLeft,
        TopRight,
        Left,
        Right
    };

    static constexpr float haftOfW = 5.4f;
    static constexpr float haftOfH = 9.6f;

    void Describe(Fields& fields) override;
    void Wake() override { GetRootAnchor(); }
    void Start() override;

    /// Places the object for the view as it is now.
    void ObjectAnchor();
    /// Takes note of the design place, once.
    void GetRootAnchor();

private:
    /// The view's half-height and its width over its height.
    std::pair<float, float> ViewShape() const;
    Vec2 RealAnchor() const;

    Ref<Camera> uiCamera;
    Anchor anchor = Anchor::None;
    bool playOnStart = true;
    /// Places it as if the screen were no taller than 2.3 : 1 nor wider than 3 : 4.
    bool isFixedScreenMaxSize = false;

    bool init = false;
    Vec2 startPos;
    float zLocal = 0;
    Vec2 anchorRoot;
    Vec2 anchorReal;
};
