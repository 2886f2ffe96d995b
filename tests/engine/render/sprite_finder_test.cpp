/*
 * Checks which sprites a SpriteFinder collects from templates and from built scenes. The first
 * search starts at one template and follows the names held in fields, and a number handed to a
 * hook, into further trees. The later searches add a built tree, look at what was found, then call
 * AddHidden and look again, so the order of these calls is part of what is tested.
 */
#include "engine/render/sprite_finder.h"

#include <gmock/gmock.h>

#include "engine/render/sprite_frame.h"
#include "engine/resources/resources.h"
#include "support/scene_test.h"

using SpriteFinderTest = SceneTest;

TEST_F(SpriteFinderTest,
       SearchesATemplateWholeThroughTheTreesItsFieldsNameAndTheScenesHiddenPartsLast) {
    Resources::Define("Tests/Finder/Spark", "Sprite: ui/white");
    Resources::Define("Tests/Finder/Target", R"(
Sprite: test/shapes/post
Bolt: {from: "@Tests/Finder/Root"})");
    Resources::Define("Tests/Finder/Root", R"(
children:
  Hidden: {active: false, Sprite: test/shapes/quarters}
  Sparks: {ParticleSystem: {sprites: [test/shapes/frame, test/shapes/quarters], burst: 7}}
  Zap: {Bolt: {to: "@Tests/Finder/Target"}})");

    SpriteFinder finder;
    // Sparks has a burst of 7, which leads here to Spark. No other tree in this search names
    // ui/white.
    finder.treeOfNumber = [](int number) {
        return number == 7 ? Resources::Template("Tests/Finder/Spark").Get() : nullptr;
    };
    finder.Add(*Resources::Template("Tests/Finder/Root"));
    std::vector<std::string> paths;
    for (const SpriteFrame* sprite : finder.Found()) paths.push_back(sprite->path);
    // Hidden and Sparks both name quarters, yet it is expected once. Target's Bolt leads back to
    // Root, so the search also has to end on a cycle.
    EXPECT_THAT(paths, testing::UnorderedElementsAre("test/shapes/quarters", "test/shapes/frame",
                                                     "ui/white", "test/shapes/post"));

    const Ref<Node> shown = Build(R"(
children:
  Hidden: {active: false, Sprite: ui/white}
  Shown: {Sprite: test/shapes/post})");
    SpriteFinder inScene;
    inScene.Add(*shown);
    ASSERT_EQ(inScene.Found().size(), 1);
    EXPECT_EQ(inScene.Found()[0]->path, "test/shapes/post");
    inScene.AddHidden();
    ASSERT_EQ(inScene.Found().size(), 2);
    EXPECT_EQ(inScene.Found()[1]->path, "ui/white");

    // A shown part out of sight waits with the hidden parts.
    SpriteFinder inSight;
    inSight.isOutOfSight = [](const Node& node) { return node.name == "Shown"; };
    inSight.Add(*shown);
    EXPECT_TRUE(inSight.Found().empty());
    inSight.AddHidden();
    EXPECT_EQ(inSight.Found().size(), 2);

    // A hidden part that code is about to show is searched at once, as a template is.
    SpriteFinder aboutToShow;
    aboutToShow.AddWhole(*shown->Find("Hidden"));
    ASSERT_EQ(aboutToShow.Found().size(), 1);
    EXPECT_EQ(aboutToShow.Found()[0]->path, "ui/white");
}
