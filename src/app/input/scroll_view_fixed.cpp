/*
 * Drags and glides a row of pages by setting the local x of moveParent: page 0 rests at 0, and for
 * each later page the row lies twoObjectsDistance further left. Update runs a drag from press to
 * release, and EndDrag then hands the row to Glide through SetToScreen. currentScreen does not
 * change during a drag, only on a jump or in a glide, so a release counts its pages from there.
 * BeginDrag and SetToScreen stop a running glide first, as it would move the same node.
 */
#include "app/input/scroll_view_fixed.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(ScrollViewFixed);

namespace {

/// The share of the remaining way covered in a frame.
constexpr float glideRate = 0.1f;
constexpr float unseenGap = 1e-4f;

}  // namespace

void ScrollViewFixed::Describe(Fields& fields) {
    fields("moveParent", moveParent)("twoObjectsDistance", twoObjectsDistance);
    fields("minDistanceToScroll", minDistanceToScroll)("workField", workField);
    fields("indexMaxScreens", indexMaxScreens)("active", active);
    fields("LerpToScreen", &ScrollViewFixed::LerpToScreen);
}

void ScrollViewFixed::Update() {
    if (!active) return;
    const Vec2 pointer = Camera::ScreenToWorld(Input::PointerPosition());
    if (Input::PointerPressed()) BeginDrag(pointer);
    if (!holding) return;
    if (Input::PointerHeld()) {
        MoveTo(Clamp(pointer.x - offset.x, XOf(LastPage()), 0));
    } else {
        EndDrag(pointer.x);
    }
}

void ScrollViewFixed::SetActive(bool value) {
    active = value;
    holding = holding && value;
}

void ScrollViewFixed::SetToScreen(int indexScreen, bool lerp) {
    holding = false;
    gliding.Stop();
    const int page = Clamp(indexScreen, 0, LastPage());
    if (lerp) return Restart(gliding, Glide(XOf(page)));
    MoveTo(XOf(page));
    currentScreen = page;
    onChangedScreen(page);
}

void ScrollViewFixed::LerpToScreen(int indexScreen) {
    if (indexScreen != currentScreen) SetToScreen(indexScreen, true);
}

void ScrollViewFixed::BeginDrag(Vec2 pointer) {
    const Vec2 away = pointer - node->Position();
    if (std::abs(away.x) >= workField.x || std::abs(away.y) >= workField.y) return;
    gliding.Stop();
    startPosition = pointer;
    offset = pointer - moveParent->LocalPosition();
    holding = true;
}

// Past the threshold a drag turns one page, and one more for each whole page dragged.
void ScrollViewFixed::EndDrag(float pointerX) {
    const float leftwards = startPosition.x - pointerX;
    int page = currentScreen;
    if (std::abs(leftwards) > minDistanceToScroll) {
        // With the defaults of 1 and 10.8, a drag of 0.8 returns to the current page, one of 3
        // turns 0 + 1 page, and one of 12 turns 1 + 1.
        const int turned = static_cast<int>(std::abs(leftwards) / twoObjectsDistance) + 1;
        page += leftwards > 0 ? turned : -turned;
    }
    SetToScreen(std::min(page, indexMaxScreens), true);
}

Routine ScrollViewFixed::Glide(float targetX) {
    float x = moveParent->LocalPosition().x;
    if (x == targetX) onChangedScreen(PageAt(x));
    while (x != targetX) {
        // A step covers only a tenth of the gap, so the snap is what makes x equal targetX and
        // ends the loop.
        x = std::abs(targetX - x) < unseenGap ? targetX : Lerp(x, targetX, glideRate);
        MoveTo(x);
        if (std::exchange(currentScreen, PageAt(x)) != PageAt(x)) onChangedScreen(currentScreen);
        co_await NextFrame();
    }
}

void ScrollViewFixed::MoveTo(float x) {
    moveParent->SetLocalPosition({x, moveParent->LocalPosition().y});
}

int ScrollViewFixed::PageAt(float x) const {
    return Clamp(std::abs(RoundToInt(x / twoObjectsDistance)), 0, LastPage());
}

int ScrollViewFixed::LastPage() const {
    // Inactive children make no page. Without children the result is 0, not -1, which keeps the
    // ranges of the clamps valid.
    const auto count = std::ranges::count_if(moveParent->Children(), &Node::IsActive);
    return std::max(static_cast<int>(count) - 1, 0);
}
