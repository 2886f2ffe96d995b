#include "app/fitting/arrangers.h"

#include "app/fitting/camera_scaler.h"

REGISTER_COMPONENT(Align, GridLayoutManager);

namespace {

std::vector<Ref<Node>> ChildrenTaken(const Node& parent, bool includeInactive) {
    std::vector<Ref<Node>> taken = parent.Children();
    if (!includeInactive) std::erase_if(taken, std::not_fn(&Node::IsActive));
    return taken;
}

void PlaceFlat(Node& node, Vec2 position) {
    node.SetLocalPosition(position);
    node.SetLocalZ(0);
}

/// Where place `index` of `count` lies, in steps from their middle.
float FromMiddle(int index, int count) { return index + (1 - count) * 0.5f; }

}  // namespace

void Align::Describe(Fields& fields) {
    fields("distance", distance)("verticle", verticle)("direction", direction);
    fields("isRefresh", isRefresh);
}

void Align::OnLoaded() {
    if (std::exchange(isRefresh, false)) SetAlign(true);
}

void Align::SetAlign(bool includeInactive) {
    if (node->ChildCount() == 0) return;
    const Vec2 origin = node->Child(0)->LocalPosition();
    const Vec2 step = (verticle ? Vec2{0, distance} : Vec2{distance, 0}) * direction;
    int index = 0;
    for (const auto& child : ChildrenTaken(*node, includeInactive)) {
        child->SetLocalPosition(origin + step * index++);
    }
}

void GridLayoutManager::Describe(Fields& fields) {
    fields("cellSize", cellSize)("spacing", spacing)("padding", padding)("flexible", flexible);
    fields("fixedColumnCount", fixedColumnCount)("refresh", refresh);
}

void GridLayoutManager::OnLoaded() {
    if (std::exchange(refresh, false)) UpdateGridLayout();
}

int GridLayoutManager::UpdateGridLayout() {
    const Vec2 step = cellSize + spacing;
    if (flexible) {
        const float room = CameraScaler::size().x - padding.left;
        fixedColumnCount = step.x > 0 ? static_cast<int>(room / step.x) : 0;
    }
    const int columns = fixedColumnCount;
    if (columns <= 0) return 0;

    const auto children = ChildrenTaken(*node, false);
    const int count = static_cast<int>(children.size());
    const float firstY = -(padding.top + cellSize.y / 2);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        PlaceFlat(*children[index],
                  {step.x * FromMiddle(index % columns, columns), firstY - step.y * row});
    }
    const int rowCount = (count + columns - 1) / columns;
    return rowCount;
}
