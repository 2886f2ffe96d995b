/*
 * Keeps a list of the enabled canvases and fits the root ones to the camera's view. Canvases join
 * and leave the list as they are enabled and disabled, and FollowCamera refits those in it.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/box.h"

REGISTER_COMPONENT(Canvas);

namespace {

auto& liveCanvases = *new std::vector<Canvas*>;

// Sibling indices from the root down. Vectors compare item by item, so {0, 2} sorts before {0, 2,
// 1}, and that before {0, 3}.
std::vector<int> PlaceInTree(const Canvas* canvas) {
    std::vector<int> indices;
    for (Ref<Node> node = canvas->node; node; node = node->Parent()) {
        indices.insert(indices.begin(), node->SiblingIndex());
    }
    return indices;
}

}  // namespace

std::vector<Canvas*> Canvas::Roots() {
    std::vector<Canvas*> roots;
    std::ranges::copy_if(liveCanvases, std::back_inserter(roots), &Canvas::IsRoot);
    std::ranges::sort(roots, {}, PlaceInTree);
    return roots;
}

void Canvas::FollowCamera() {
    for (Canvas* canvas : liveCanvases) canvas->CoverView();
}

void Canvas::OnEnable() {
    liveCanvases.push_back(this);
    CoverView();
}

void Canvas::OnDisable() { std::erase(liveCanvases, this); }

bool Canvas::IsRoot() const {
    const Ref<Node> parent = node->Parent();
    return !parent || !Of(*parent);
}

void Canvas::CoverView() {
    if (!IsRoot()) return;
    const Rect view = Camera::View();
    // A view 10.8 units wide gives a scale of 0.01.
    node->SetLocalScale(view.Size().x / width);
    if (node->Position() != view.Center()) node->SetPosition(view.Center());
    Box::Of(*node).SetSlotSize({width, width * Screen::Height() / Screen::Width()});
}
