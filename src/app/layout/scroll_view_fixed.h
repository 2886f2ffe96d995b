#pragma once

#include "engine/behaviour.h"

/// A row of world objects a fixed distance apart, dragged sideways by the pointer, that glides to
/// a page on release. The pages are the active children of `moveParent`: page i lies at
/// x = -`twoObjectsDistance` × i, so only the parent's local x moves.
class ScrollViewFixed : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    bool Active() const { return active; }
    /// Switched off, it drops a drag where it is.
    void SetActive(bool value);
    /// Clamped to the pages. Without `lerp` it jumps there and reports the page at once.
    void SetToScreen(int indexScreen, bool lerp);
    void LerpToScreen(int indexScreen);
    int CurrentScreen() const { return currentScreen; }

    /// The page now current; a glide reports each page it passes.
    Signal<int> onChangedScreen;

private:
    int PageCount() const;
    float PageX(int page) const { return -twoObjectsDistance * static_cast<float>(page); }
    int PageAt(float x) const;
    Vec2 PointerInWorld() const;
    void Press(Vec2 pointer);
    void Drag(Vec2 pointer);
    void Release(Vec2 pointer);
    /// The page that a drag of `dragged` units to the left, from the current page, leads to.
    int PageAfterDrag(float dragged) const;
    void SetParentX(float x);
    void UpdateCurrentScreen();
    void Stop();
    Routine Glide(float targetX);

    Ref<Node> moveParent;
    float twoObjectsDistance = 0;
    /// The least drag, in units, that turns a page.
    float minDistanceToScroll = 0;
    /// Half the width and height of the area round it in which a press starts a drag.
    Vec2 workField{2, 2};
    /// The highest page that a drag may snap to.
    int indexMaxScreens = 0;
    bool active = true;

    bool holding = false;
    Vec2 startPosition;
    Vec2 mousePosition;
    /// The pointer less the parent's place, at the press.
    Vec2 offset;
    /// The parent's local place as last set.
    Vec2 position;
    int currentScreen = 0;
    RoutineHandle gliding;
};
