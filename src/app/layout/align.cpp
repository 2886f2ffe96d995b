/*
 * Lays out the children of a node in a line, a centred row, a grid or, by turning them, round a
 * circle. On waking, each component does so if its flag is set and clears the flag, so a second
 * Wake moves nothing unless it is set again. Places follow the order of the children, and those
 * that ChildrenTaken leaves out leave no gap; ArrangeCircle counts inactive children too.
 */
#include "app/layout/align.h"

#include "app/layout/safe_area.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

REGISTER_COMPONENT(Align, AlignCenter, GridLayoutManager, ArrangeCircle);

namespace {

std::vector<Ref<Node>> ChildrenTaken(const Node& parent, bool includeInactive) {
    std::vector<Ref<Node>> taken;
    for (const auto& child : parent.Children()) {
        if (includeInactive || child->IsActive()) taken.push_back(child);
    }
    return taken;
}

void PlaceFlat(Node& child, Vec2 position) {
    child.SetLocalPosition(position);
    child.SetLocalZ(0);
}

}  // namespace

void SpacedChildren::Wake() {
    if (std::exchange(isRefresh, false)) SetAlign(refreshTakesAll);
}

void Align::Describe(Fields& fields) {
    fields("distance", distance)("verticle", verticle)("direction", direction)("isRefresh",
                                                                               isRefresh);
    fields("SetAlign", &Align::SetAlign);
}

void Align::SetAlign(bool includeInactive) {
    if (node->ChildCount() == 0) return;
    // The first child anchors the line even if it is inactive and not taken; the first one taken
    // then lands on its place.
    const Vec2 origin = node->Child(0)->LocalPosition();
    const Vec2 step =
        (verticle ? Vec2{0, 1} : Vec2{1, 0}) * (distance * static_cast<float>(direction));
    const auto taken = ChildrenTaken(*node, includeInactive);
    for (size_t index = 0; index < taken.size(); ++index) {
        taken[index]->SetLocalPosition(origin + step * static_cast<float>(index));
    }
}

void AlignCenter::Describe(Fields& fields) {
    fields("distance", distance)("isRefresh", isRefresh);
    fields("SetAlign", &AlignCenter::SetAlign);
}

void AlignCenter::SetAlign(bool includeInactive) {
    const auto taken = ChildrenTaken(*node, includeInactive);
    // Three children 2 apart start at 2 * (1 - 3) * 0.5 = -2 and stand at -2, 0 and 2.
    const float first = distance * (1 - static_cast<float>(taken.size())) * 0.5f;
    for (size_t index = 0; index < taken.size(); ++index) {
        PlaceFlat(*taken[index], {first + distance * static_cast<float>(index), 0});
    }
}

void GridLayoutManager::Describe(Fields& fields) {
    fields("cellSize", cellSize)("spacing", spacing)("padding", padding)("flexible", flexible);
    fields("fixedColumnCount", fixedColumnCount)("rowCount", rowCount)("refresh", refresh);
    fields("UpdateGridLayout", &GridLayoutManager::UpdateGridLayout);
}

void GridLayoutManager::Wake() {
    if (std::exchange(refresh, false)) UpdateGridLayout();
}

// Measured like the view of an upright screen: its width in units, at least the design width.
int GridLayoutManager::ColumnCount() const {
    if (!flexible) return fixedColumnCount;
    const float aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const float viewWidth = 2 * std::max(aspect * DesignFrame::halfHeight, DesignFrame::halfWidth);
    // Rounded down: a view of 10 with padding 1, cells of 2 and spacing 0.25 gives 9 / 2.25 = 4
    // columns. The last column needs room for its spacing too.
    return static_cast<int>((viewWidth - padding.left) / (cellSize.x + spacing.x));
}

int GridLayoutManager::UpdateGridLayout() {
    const auto children = ChildrenTaken(*node, false);
    const int columns = ColumnCount();
    if (flexible) fixedColumnCount = columns;
    // Without a column the children stay where they are, and the division by columns is not
    // reached.
    if (columns <= 0) return rowCount = 0;
    const int count = static_cast<int>(children.size());
    // Rounds up: 7 children in 3 columns make 9 / 3 = 3 rows.
    rowCount = (count + columns - 1) / columns;

    const Vec2 pitch = cellSize + spacing;
    // Full rows are centred on the node; a short last row still starts at the left.
    const float firstX = -static_cast<float>(columns - 1) / 2 * pitch.x;
    // The node marks the top edge: with padding 1 and cells 2 high, the first row is centred at
    // -2.
    const float firstY = -(padding.top + cellSize.y / 2);
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int column = index % columns;
        PlaceFlat(*children[index], {firstX + pitch.x * static_cast<float>(column),
                                     firstY - pitch.y * static_cast<float>(row)});
    }
    return rowCount;
}

void ArrangeCircle::Describe(Fields& fields) {
    fields("arcRange", arcRange)("startAngle", startAngle)("arrange", arrange);
}

void ArrangeCircle::Wake() {
    if (std::exchange(arrange, false)) Arrange();
}

void ArrangeCircle::Arrange() {
    const auto& children = node->Children();
    const auto count = static_cast<float>(children.size());
    for (size_t index = 0; index < children.size(); ++index) {
        // Divided by the count, not by one less, so that a full turn does not put the last child
        // on the first: 360 over 4 gives steps of 90 and ends at 270.
        children[index]->SetLocalAngle(startAngle + arcRange / count * static_cast<float>(index));
    }
}
