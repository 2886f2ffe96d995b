/*
 * Small node trees are built from scene text; on them a fade must change alpha alone, and a
 * bounding box must take in the active sprites and colliders of a node and its children.
 */
#include "app/util/my_library_objects.h"

#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "support/scene_test.h"

using MyLibrary::FadeOpacity;
using MyLibrary::GetObjectExtents;

class ObjectLibraryTest : public SceneTest {};

TEST_F(ObjectLibraryTest, AFadeReachesEveryNodeBelowAndKeepsTheColours) {
    const Ref<Node> card = Build(R"(Sprite: {sprite: ui/white, color: "#ff000080"}
children:
  Title: {Label: {text: Hi, color: "#00ff00"}, Sprite: ui/white}
  Bare: {children: {Deep: {Sprite: {sprite: ui/white, color: "#0000ff"}}}})");
    FadeOpacity(*card, 0.25f);
    const Color own = card->Get<Sprite>()->color;
    EXPECT_EQ((std::array{own.r, own.g, own.b, own.a}), (std::array{1.f, 0.f, 0.f, 0.25f}));
    EXPECT_EQ(card->Find("Title")->Get<Label>()->color.a, 0.25f);
    EXPECT_EQ(card->Find("Title")->Get<Sprite>()->color.a, 1) << "the text stands for the node";
    // Bare has nothing to draw, yet the fade passes through it to Deep.
    EXPECT_EQ(card->Find("Bare/Deep")->Get<Sprite>()->color.a, 0.25f);
    EXPECT_EQ(card->Find("Bare/Deep")->Get<Sprite>()->color.b, 1);
}

TEST_F(ObjectLibraryTest, ExtentsEncloseSpritesAndCollidersBelow) {
    const Ref<Node> ship = Build(R"(at: [10, 20]
children:
  Hull: {Sprite: {sprite: ui/white, size: [2, 1]}}
  Shield: {at: [3, 0], CircleCollider: 1}
  Hidden: {active: false, at: [-50, 0], Sprite: ui/white})");
    // Hull spans x 9 to 11 and Shield, a circle of radius 1 at x 13, reaches 14. Hidden is
    // inactive; counted, it would pull the left edge to about -40.
    EXPECT_EQ(GetObjectExtents(*ship, true), (Rect{{9, 19}, {14, 21}}));
    EXPECT_EQ(GetObjectExtents(*ship, false), (Rect{{-1, -1}, {4, 1}}));
    const Ref<Node> empty = Build("at: [10, 20]");
    EXPECT_EQ(GetObjectExtents(*empty, true), Rect{});
    // The relative form subtracts the node's position even from the empty box.
    EXPECT_EQ(GetObjectExtents(*empty, false), (Rect{{-10, -20}, {-10, -20}}));
}
