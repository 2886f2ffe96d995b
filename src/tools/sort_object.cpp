#include "engine/render/overlay.h"

/// Lays copies of its first child out as a grid. Of each, the first part marks the row, on the
/// world's middle line, and the second goes to the cell.
class SortObject : public DeveloperTool {
public:
    void Describe(Fields& fields) override {
        fields("numberObj", numberObj)("numberColumInRow", numberColumInRow);
        fields("distanX", distanX)("distanY", distanY);
    }

    void DrawGizmos() override {
        if (node->ChildCount() == 0) return;
        while (node->ChildCount() < numberObj) node->Child(0)->Clone(node);
        while (numberObj > 0 && node->ChildCount() > numberObj)
            node->Children().back()->DestroyNow();
        if (numberColumInRow < 1) return;
        for (int index = 0; index < node->ChildCount(); ++index) Place(*node->Child(index), index);
    }

private:
    void Place(Node& child, int index) const {
        const Vec2 origin = node->Position();
        const float x =
            origin.x + distanX * (index % numberColumInRow - (numberColumInRow - 1) / 2.f);
        const int row = index / numberColumInRow;
        const float y = origin.y + distanY * row;
        child.SetPosition(origin, node->Z());
        if (child.ChildCount() > 0) child.Child(0)->SetPosition({0, y}, 0);
        if (child.ChildCount() > 1) child.Child(1)->SetPosition({x, y}, node->Z());
    }

    int numberObj = 1;
    int numberColumInRow = 1;
    float distanX = 1;
    float distanY = 1;
};

REGISTER_COMPONENT(SortObject);
