#include "app/layout/scroll_view_fixed.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

REGISTER_COMPONENT(ScrollViewFixed);

namespace {

/// The share of the remaining distance that a glide covers in a frame.
constexpr float glideShare = 0.1f;

}  // namespace

void ScrollViewFixed::Describe(Fields& fields) {
    fields("moveParent", moveParent)("twoObjectsDistance", twoObjectsDistance);
    fields("minDistanceToScroll", minDistanceToScroll)("workField", workField);
    fields("indexMaxScreens", indexMaxScreens)("active", active);
    fields("LerpToScreen", &ScrollViewFixed::LerpToScreen)("SetActive",
                                                           &ScrollViewFixed::SetActive);
}

void ScrollViewFixed::Update() {
    if (!active) return;
    if (Input::PointerPressed()) Press(PointerInWorld());
    if (!holding) return;
    if (Input::PointerHeld()) return Drag(PointerInWorld());
    Release(PointerInWorld());
}

void ScrollViewFixed::SetActive(bool value) {
    active = value;
    if (!value) holding = false;
}

void ScrollViewFixed::SetToScreen(int indexScreen, bool lerp) {
    Stop();
    const int page = Clamp(indexScreen, 0, std::max(PageCount() - 1, 0));
    if (lerp) {
        Restart(gliding, Glide(PageX(page)));
        return;
    }
    SetParentX(PageX(page));
    currentScreen = page;
    onChangedScreen(page);
}

void ScrollViewFixed::LerpToScreen(int indexScreen) {
    if (indexScreen != currentScreen) SetToScreen(indexScreen, true);
}

int ScrollViewFixed::PageCount() const {
    const auto& pages = moveParent->Children();
    return static_cast<int>(
        std::ranges::count_if(pages, [](const auto& page) { return page->IsActive(); }));
}

// Halves round to the even page, as the engine rounds.
int ScrollViewFixed::PageAt(float x) const {
    const int page = std::abs(RoundToInt(x / twoObjectsDistance));
    return Clamp(page, 0, std::max(PageCount() - 1, 0));
}

Vec2 ScrollViewFixed::PointerInWorld() const {
    return Camera::ScreenToWorld(Input::PointerPosition());
}

void ScrollViewFixed::Press(Vec2 pointer) {
    const Vec2 fromCentre = pointer - node->Position();
    if (std::abs(fromCentre.x) >= workField.x || std::abs(fromCentre.y) >= workField.y) return;
    Stop();
    startPosition = mousePosition = pointer;
    position = moveParent->LocalPosition();
    offset = pointer - position;
    holding = true;
}

void ScrollViewFixed::Drag(Vec2 pointer) {
    mousePosition = pointer;
    const float lastX = PageX(std::max(PageCount() - 1, 0));
    SetParentX(Clamp(pointer.x - offset.x, lastX, 0));
}

void ScrollViewFixed::Release(Vec2 pointer) {
    mousePosition = pointer;
    holding = false;
    const int target = std::min(PageAfterDrag(startPosition.x - pointer.x), indexMaxScreens);
    Restart(gliding, Glide(PageX(target)));
}

// Past the threshold a drag turns at least one page its way, and one more for each whole page.
int ScrollViewFixed::PageAfterDrag(float dragged) const {
    if (std::abs(dragged) <= minDistanceToScroll) return currentScreen;
    const int pages = static_cast<int>(std::abs(dragged) / twoObjectsDistance) + 1;
    if (dragged > 0) return std::min(currentScreen + pages, PageCount() - 1);
    return std::max(currentScreen - pages, 0);
}

void ScrollViewFixed::SetParentX(float x) {
    position = {x, moveParent->LocalPosition().y};
    moveParent->SetLocalPosition(position);
}

void ScrollViewFixed::UpdateCurrentScreen() {
    const int page = PageAt(moveParent->LocalPosition().x);
    if (page == currentScreen) return;
    currentScreen = page;
    onChangedScreen(page);
}

void ScrollViewFixed::Stop() {
    holding = false;
    gliding.Stop();
}

// It ends only where it lands exactly, so it goes on making steps too small to see until a press
// or a jump stops it. A drag held against the first or the last page is already there, and that
// page becomes the current one, or the next drag would count from a page it is not on.
Routine ScrollViewFixed::Glide(float targetX) {
    if (moveParent->LocalPosition().x == targetX) {
        currentScreen = PageAt(targetX);
        onChangedScreen(currentScreen);
    }
    for (float x = moveParent->LocalPosition().x; x != targetX; x = moveParent->LocalPosition().x) {
        SetParentX(x + (targetX - x) * glideShare);
        UpdateCurrentScreen();
        co_await NextFrame();
    }
}
