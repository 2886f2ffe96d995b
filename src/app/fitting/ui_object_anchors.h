#pragma once

#include "engine/behaviour.h"

/// Keeps a thing of the world as far from an edge or a corner of the real view as it was placed
/// from that of the design frame.
class UIObjectAnchors : public Component {
public:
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

    void Describe(Fields& fields) override;
    void Wake() override { GetRootAnchor(); }
    void Start() override;

    /// Records the design position, the first time only.
    void GetRootAnchor();
    void ObjectAnchor();

private:
    Anchor anchor = Anchor::None;
    bool playOnStart = true;
    /// Treats an extreme screen as the tallest or widest that is supported.
    bool isFixedScreenMaxSize = false;

    std::optional<Vec2> startPos;
};
