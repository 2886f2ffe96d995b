#pragma once

#include "engine/behaviour.h"

/// A row of pages in the world that the pointer drags sideways and that glides to a page on
/// release. The pages are the active children of `moveParent`. On a canvas use `Pager` instead.
class ScrollViewFixed : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    bool Active() const { return active; }
    /// Switching it off drops a drag where it is.
    void SetActive(bool value);
    void SetToScreen(int indexScreen, bool lerp);
    void LerpToScreen(int indexScreen);

    /// With the page now current; a glide reports each page that it passes.
    Signal<int> onChangedScreen;

private:
    void BeginDrag(Vec2 pointer);
    void EndDrag(float pointerX);
    Routine Glide(float targetX);
    void MoveTo(float x);
    float XOf(int page) const { return -twoObjectsDistance * page; }
    int PageAt(float x) const;
    int LastPage() const;

    Ref<Node> moveParent;
    float twoObjectsDistance = 10.8f;
    float minDistanceToScroll = 1;
    /// Half the size of the area round the node in which a press starts a drag.
    Vec2 workField{2, 2};
    /// The highest page that a drag may reach.
    int indexMaxScreens = 0;
    bool active = true;

    bool holding = false;
    Vec2 startPosition;
    Vec2 offset;
    int currentScreen = 0;
    RoutineHandle gliding;
};
