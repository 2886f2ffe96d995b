/*
 * Builds small scenes from templates and compares where the layout components put their children.
 * Rows, columns and centred rows are laid out again by a direct call that says whether hidden
 * children take a place; grids are laid out by running frames or by UpdateGridLayout, which
 * returns the number of rows. The last test covers the angles of a fan and the drawing order
 * handed down a tree.
 */
#include "app/layout/align.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/scene_test.h"

namespace {

using AlignTest = SceneTest;

// Hidden children are listed too, in child order, so an expected list has an entry for each child
// and shows that a skipped one did not move.
std::vector<Vec2> ChildPlaces(const Node& parent) {
    std::vector<Vec2> places;
    for (const auto& child : parent.Children()) places.push_back(child->LocalPosition());
    return places;
}

MATCHER_P2(IsNear, x, y, "") {
    return Distance(arg, Vec2{static_cast<float>(x), static_cast<float>(y)}) < 1e-4f;
}

TEST_F(AlignTest, RowsCountFromTheFirstChildAndCentredRowsFromTheMiddle) {
    const Ref<Node> root = Build(R"({children: {
        Row: {Align: {distance: 1.5}, children: {A: {at: [1, 2]}, Off: {active: false}, B: {}}},
        Column: {Align: {distance: 2, verticle: true, direction: -1, isRefresh: true},
                 children: {A: {at: [1, 2]}, Off: {active: false}, B: {}}},
        Centred: {AlignCenter: {distance: 2}, children: {A: {at: [5, 5]}, Off: {active: false}, B: {}, C: {}}}}})");
    EXPECT_THAT(ChildPlaces(*root->Find("Column")),
                testing::ElementsAre(IsNear(1, 2), IsNear(1, 0), IsNear(1, -2)))
        << "the template's refresh takes every child";

    const auto row = root->Find("Row")->Get<Align>();
    // False passes over hidden children: B lands one step after A at 1 + 1.5 = 2.5, and Off stays
    // at the origin. With true, Off takes 2.5 and B moves on to 4.
    row->SetAlign(false);
    EXPECT_THAT(ChildPlaces(*row->node),
                testing::ElementsAre(IsNear(1, 2), IsNear(0, 0), IsNear(2.5f, 2)));
    row->SetAlign(true);
    EXPECT_THAT(ChildPlaces(*row->node),
                testing::ElementsAre(IsNear(1, 2), IsNear(2.5f, 2), IsNear(4, 2)));
    EXPECT_EQ(row->GetDistance(), 1.5f);

    const auto centred = root->Find("Centred")->Get<AlignCenter>();
    // The row is centred on the parent, so A's own place is dropped. Three shown children 2 apart
    // begin at -(3 - 1) * 2 / 2 = -2; counting the hidden one makes four, which begin at -3.
    centred->SetAlign(false);
    EXPECT_THAT(ChildPlaces(*centred->node),
                testing::ElementsAre(IsNear(-2, 0), IsNear(0, 0), IsNear(0, 0), IsNear(2, 0)));
    centred->SetAlign(true);
    EXPECT_THAT(ChildPlaces(*centred->node),
                testing::ElementsAre(IsNear(-3, 0), IsNear(-1, 0), IsNear(1, 0), IsNear(3, 0)));
}

// Seven shown children in three columns: the last row holds one, under the first column. A hidden
// one is passed over.
TEST_F(AlignTest, AGridFillsRowsFromTheTopCentredAcross) {
    const Ref<Node> root = Build(R"({GridLayoutManager: {cellSize: [2, 1], spacing: [0.5, 0.2],
        padding: {top: 0.3, left: 9}, flexible: false, fixedColumnCount: 3},
        children: {A: {}, B: {}, C: {}, Off: {active: false, at: [7, 7]}, D: {}, E: {}, F: {}, G: {}}})");
    RunFrames();
    // Columns are 2 + 0.5 apart around zero. The first row's centre lies at -(0.3 + 1 / 2) = -0.8,
    // and each further row is 1 + 0.2 lower. The left padding of 9 shifts nothing here.
    EXPECT_THAT(ChildPlaces(*root),
                testing::ElementsAre(IsNear(-2.5f, -0.8f), IsNear(0, -0.8f), IsNear(2.5f, -0.8f),
                                     IsNear(7, 7), IsNear(-2.5f, -2), IsNear(0, -2),
                                     IsNear(2.5f, -2), IsNear(-2.5f, -3.2f)));
    EXPECT_EQ(root->Get<GridLayoutManager>()->UpdateGridLayout(), 3);
}

TEST_F(AlignTest, AFlexibleGridTakesAsManyColumnsAsTheViewHolds) {
    struct Case {
        float cellWidth;
        float left;
        int rows;
    };
    // Five children in a view 10.8 wide, with 0.2 between cells.
    for (const Case& grid :
         {Case{2.4f, 0, 2}, Case{1.6f, 0, 1}, Case{1.6f, 2, 2}, Case{20, 0, 0}}) {
        const Ref<Node> root = Build(fmt::format(
            R"({{GridLayoutManager: {{cellSize: [{}, 1], spacing: [0.2, 0], padding: {{left: {}}}}},
                children: {{A: {{}}, B: {{}}, C: {{}}, D: {{}}, E: {{}}}}}})",
            grid.cellWidth, grid.left));
        EXPECT_EQ(root->Get<GridLayoutManager>()->UpdateGridLayout(), grid.rows) << grid.cellWidth;
    }
}

TEST_F(AlignTest, AGridSpacingChangeWaitsForTheNextLayout) {
    const Ref<Node> root = Build(R"({GridLayoutManager: {cellSize: [1, 1], flexible: false,
        fixedColumnCount: 2}, children: {A: {}, B: {}}})");
    RunFrames();
    const auto grid = root->Get<GridLayoutManager>();
    grid->UpdateSpacing(1, 0);
    // UpdateSpacing moves nothing by itself. After the next layout the columns are 1 + 1 = 2
    // apart, so B goes from 0.5 to 1.
    EXPECT_NEAR_POINT(root->Find("B")->LocalPosition(), {0.5f, -0.5f});
    grid->UpdateGridLayout();
    EXPECT_NEAR_POINT(root->Find("B")->LocalPosition(), {1, -0.5f});
}

TEST_F(AlignTest, AFanTurnsItsChildrenAndASortingGivesEverythingBelowOneOrder) {
    const Ref<Node> root = Build(R"({children: {
        Fan: {ArrangeCircle: {arcRange: 180, startAngle: 30, arrange: true}, children: {A: {}, B: {}, C: {}}},
        Sorted: {ChangeSorting: {sortingOrder: 7}, children: {
            Shown: {Sprite: {sprite: ui/white, order: 2}},
            Off: {active: false, children: {Deep: {Sprite: {sprite: ui/white}}}}}}}})");
    std::vector<float> angles;
    for (const auto& child : root->Find("Fan")->Children()) angles.push_back(child->LocalAngle());
    // The step is the range divided by the number of children, 180 / 3 = 60, so the last child
    // stops one step short of the end at 210.
    EXPECT_THAT(angles, testing::ElementsAre(30, 90, 150));
    EXPECT_EQ(root->Find("Sorted/Shown")->Get<Sprite>()->order, 7);
    EXPECT_EQ(root->Find("Sorted/Off/Deep")->Get<Sprite>()->order, 7);
}

}  // namespace
