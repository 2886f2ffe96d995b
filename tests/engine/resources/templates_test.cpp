/*
 * Checks how YAML texts become nodes, components and assets, and how faults in them are reported.
 * Two small types, a gun component and its ammo asset, give the texts fields of many kinds to
 * fill: numbers, an enum, node and component references, a list, an asset and a call. The fixture
 * defines a shared ammo and a turret, and the tests extend, override, clone, break or parse ahead
 * such texts, then read the fields or the log. A last test loads the listed resources themselves.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.h"
#include "support/scene_test.h"

namespace {

enum class Aim { Straight, Seeking };

struct Ammo : Asset {
    void Describe(Fields& fields) override { fields("damage", damage)("speed", speed); }
    int damage = 0;
    float speed = 0;
};

struct TestGun : Component {
    // These names are the keys the texts use. The order matters too: a bare value such as
    // "TestGun: 5" goes to shots, which is named first.
    void Describe(Fields& fields) override {
        fields("shots", shots)("aim", aim)("muzzle", muzzle)("barrels", barrels)("ammo", ammo);
        fields("twin", twin)("onEmpty", onEmpty)("Reload", &TestGun::Reload);
    }
    void Reload(int count) { shots = count; }

    int shots = 1;
    Aim aim = Aim::Straight;
    Ref<Node> muzzle;
    std::vector<Ref<Node>> barrels;
    const Ammo* ammo = nullptr;
    Ref<TestGun> twin;
    Call onEmpty;
};

REGISTER_COMPONENT(TestGun);
REGISTER_ASSET(Ammo);

class Templates : public SceneTest {
protected:
    Templates() {
        Resources::Define("Heavy Ammo", "{asset: Ammo, damage: 9, speed: 2}");
        Resources::Define("Turret", R"(
with: {shots: 2}
TestGun: {shots: $shots, muzzle: /Muzzle, barrels: Barrels/*, ammo: {damage: 3, speed: 5}}
children:
  Muzzle: {at: [0, 1]}
  Barrels: {children: {Barrel: {copies: 3}}}
  Trigger: {TestGun: {onEmpty: Reload(7), twin: ..}}
)");
    }
};

TEST_F(Templates, ExtendIncludeAndOverride) {
    const auto ship = Build(R"(
children:
  Muzzle: {}
  Left: {extends: Turret, TestGun: 5}
  Right:
    extends: Turret
    with: {shots: 4}
    remove: [Trigger]
    TestGun: {aim: Seeking, ammo: {damage: 6}, twin: Left}
    children: {Barrels/Barrel: {at: [2, 0]}}
  Tail: {index: 0, TestGun: {ammo: Heavy Ammo, muzzle: Left/Muzzle}}
)");
    const auto left = ship->Find("Left")->Get<TestGun>();
    const auto right = ship->Find("Right")->Get<TestGun>();
    EXPECT_EQ(left->shots, 5);
    EXPECT_TRUE(left->muzzle) << "a single value leaves the other fields alone";
    EXPECT_EQ(right->shots, 4);
    EXPECT_EQ(right->aim, Aim::Seeking);
    // Ship has a Muzzle of its own, so a path resolved from the outermost root would find the
    // wrong node.
    EXPECT_EQ(right->muzzle, ship->Find("Right/Muzzle")) << "'/' is the included file's root";
    EXPECT_EQ(right->twin, left);
    // The override gives damage alone. It merges with the turret's inline ammo, so 3 becomes 6
    // while the speed of 5 stays.
    EXPECT_EQ(right->ammo->damage, 6);
    EXPECT_EQ(right->ammo->speed, 5);
    ASSERT_EQ(right->barrels.size(), 3u);
    // The override is written once for Barrels/Barrel, yet it reaches the last of the three copies
    // as well.
    EXPECT_EQ(right->barrels[2]->Position(), (Vec2{2, 0}));
    EXPECT_FALSE(ship->Find("Right/Trigger"));
    // Index 0 puts Tail ahead of Muzzle although it is written last. Its ammo is named rather than
    // inline, so the field points at the very asset that Load returns.
    EXPECT_EQ(ship->Child(0)->Get<TestGun>()->ammo, Resources::Load<Ammo>("Heavy Ammo"));
}

TEST_F(Templates, ACloneOfALiveNodeRemapsInnerReferencesAndKeepsOuterOnes) {
    const auto original = Spawn("Turret");
    const auto outsider = Spawn("Turret")->Get<TestGun>();
    // This twin lies outside the cloned tree, while the twin of Trigger lies inside it. The clone
    // has to treat the two differently.
    original->Get<TestGun>()->twin = outsider;
    const auto copy = original->Clone();

    EXPECT_EQ(copy->Get<TestGun>()->twin, outsider);
    EXPECT_EQ(copy->Get<TestGun>()->barrels[1]->Parent(), copy->Find("Barrels"));
    const auto trigger = copy->Find("Trigger")->Get<TestGun>();
    EXPECT_EQ(trigger->twin, copy->Get<TestGun>());
    // The call was bound as Reload(7) in the template. It must act on the clone's own Trigger, so
    // that one goes from 1 to 7 and the original stays at 1.
    trigger->onEmpty();
    EXPECT_EQ(trigger->shots, 7);
    EXPECT_EQ(original->Find("Trigger")->Get<TestGun>()->shots, 1);
}

TEST_F(Templates, AFaultNamesItsFileAndLine) {
    // The position in this list becomes the name of the resource. The entry that extends "Fault
    // 11" has to stay at index 11, or it would no longer extend itself.
    const std::pair<const char*, const char*> faults[] = {
        {"TestGun: {shoots: 1}", "no such field"},
        {"TestGun: {shots: many}", "not a whole number"},
        {"TestGun: {aim: Wild}", "is no Aim"},
        {"TestGun: {muzzle: Nowhere}", "there is no node"},
        {"TestGun: {onEmpty: Explode}", "no component has a handler"},
        {"TestGun: {onEmpty: Reload(x)}", "not a whole number"},
        {"TestGun: {ammo: Turret}", "no usable asset"},
        {"TestGun: {shots: $count}", "no value for $count"},
        {"TestGunn: {}", "registered component"},
        {"layer: Sky", "no layer"},
        {"extends: Gone", "no resource"},
        {"extends: Fault 11", "contains itself"},
        {"at: [1, 2}", ""},
        {"tag: b", "given twice"},
    };
    int index = 0;
    for (const auto& [line, message] : faults) {
        const std::string path = "Fault " + std::to_string(index++);
        Resources::Define(path, std::string("tag: a\n") + line);
        EXPECT_FALSE(Resources::Template(path)) << line;
        EXPECT_THAT(TakeLog(), testing::AllOf(testing::StartsWith(path + ".yaml:2: "),
                                              testing::HasSubstr(message)));
    }
    EXPECT_FALSE(Resources::Template("Not There")) << "and that is no error";
}

TEST_F(Templates, AFileParsedAheadReadsAsItWouldHaveAtOnce) {
    Resources::Define("Ahead", "extends: Turret\nwith: {shots: 6}");
    Resources::Define("Ahead Fault", "tag: a\nat: [1, 2}");
    Resources::Define("Ahead Redefined", "tag: old");
    const std::vector<std::string> paths{"Ahead", "Ahead Fault", "Ahead Redefined", "Turret"};
    // The list mixes a text that extends another, a broken one and one that is redefined
    // afterwards. The later definition has to win over what was parsed ahead, so the tag reads
    // "new".
    Resources::ParseAhead(paths);
    Resources::Define("Ahead Redefined", "tag: new");

    EXPECT_EQ(Spawn("Ahead")->Get<TestGun>()->shots, 6);
    EXPECT_FALSE(Resources::Template("Ahead Fault"));
    EXPECT_THAT(TakeLog(), testing::StartsWith("Ahead Fault.yaml:2: "));
    EXPECT_EQ(Resources::Template("Ahead Redefined")->tag, "new");
}

TEST_F(Templates, TheWrittenSizeCountsWhatATemplateExtendsEachTimeItDoes) {
    const std::string base = "tag: base";
    const std::string twice = "children: {A: {extends: Sized Base}, B: {extends: Sized Base}}";
    Resources::Define("Sized Base", base);
    Resources::Define("Sized Twice", twice);
    Resources::Define("Sized Loop", "extends: Sized Loop");

    // Sized Base is extended by both A and B, so its length is added twice to that of the outer
    // text.
    EXPECT_EQ(Resources::WrittenSize("Sized Twice"), std::ssize(twice) + 2 * std::ssize(base));
    // A text that extends itself is counted once and the count ends there. The 1 taken off is the
    // terminating zero, which std::ssize includes for a string literal.
    EXPECT_EQ(Resources::WrittenSize("Sized Loop"), std::ssize("extends: Sized Loop") - 1);
    EXPECT_EQ(Resources::WrittenSize("Not There"), 0);
}

using Content = SceneTest;

TEST_F(Content, EveryResourceLoads) {
    for (const std::string& path : Resources::List("")) {
        // A resource may be a template or an asset, so loading as either one is enough.
        EXPECT_TRUE(Resources::Template(path) || Resources::LoadAsset(path)) << path;
    }
}

}  // namespace
