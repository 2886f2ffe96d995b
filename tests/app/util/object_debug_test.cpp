/*
 * Queries a point for a component by depth, against three overlapping colliders of which one has
 * no sprite.
 */
#include "app/util/object_debug.h"
#include "engine/render/sprite.h"
#include "support/scene_test.h"

namespace {

using ObjectDebugTest = SceneTest;

// Three colliders on one point: a bare one nearest, then sprites at z 1 and 2.
TEST_F(ObjectDebugTest, TheFirstComponentOnTheWantedSideOfTheDepthIsFound) {
    const Ref<Node> root = Build(R"({children: {
        Bare: {z: 0, CircleCollider: 1},
        Near: {z: 1, CircleCollider: 1, Sprite: {sprite: ui/white}},
        Far: {z: 2, CircleCollider: 1, Sprite: {sprite: ui/white}}}})");
    RunFrames();
    struct Case {
        float z;
        ObjectDebug::Side side;
        const char* found;
    };
    using enum ObjectDebug::Side;
    // The given depth itself belongs to below: z 1 finds Near there, while above at z 1 leaves
    // only Bare, which has no Sprite, and finds nothing. Above at 1.5 passes over Bare for the
    // same reason and reaches Near.
    for (const Case& query : {Case{1, below, "Near"}, Case{1.5f, above, "Near"}, Case{1, above, ""},
                              Case{2, below, "Far"}, Case{3, below, ""}}) {
        const Ref<Sprite> sprite =
            ObjectDebug::GetTypeOnPosition2D<Sprite>({}, query.z, query.side);
        EXPECT_EQ(sprite ? sprite->node->name : "", query.found) << query.z;
    }
    EXPECT_FALSE(ObjectDebug::GetTypeOnPosition2D<Sprite>({5, 5}, 0, below));
}

}  // namespace
