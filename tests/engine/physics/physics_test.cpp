/*
 * Places colliders of several shapes in a field and checks overlaps, casts and contacts against
 * them. Queries are asked directly and see the nodes as they stand, while contacts come from
 * physics steps and are read back from the notes that Probe components leave.
 */
#include "engine/physics/physics.h"

#include "support/probe.h"
#include "support/scene_test.h"

namespace {

class Collision : public SceneTest {
protected:
    static std::string Names(const Physics::Colliders& colliders) {
        std::string names;
        for (const auto& collider : colliders) names += collider->node->name;
        return names;
    }
    /// The contacts of one physics step.
    static std::string NextContacts() {
        // A frame of 1/framesPerSecond seconds, scaled so, lasts exactly stepLength, which makes
        // one frame one physics step.
        Time::SetScale(Time::stepLength * Time::framesPerSecond);
        RunFrames();
        std::string contacts;
        std::istringstream notes(Probe::Take());
        for (std::string note; notes >> note;) {
            // Keeps what follows the dot. A note without one stays whole, since npos + 1 wraps
            // round to 0.
            note.erase(0, note.find('.') + 1);
            if (note == "enter" || note == "stay" || note == "exit") contacts += note;
        }
        return contacts;
    }

    const LayerMask enemies = Layer::Named("Enemy");
    const Ref<Node> field = Build(R"(
# C and B lie at other depths than the queries, which ignore depth.
children:
  C: {layer: Enemy, at: [0, 4, 6], scale: 2, CircleCollider: 0.5}
  B: {layer: Enemy, at: [0, 1, -3], angle: 90, BoxCollider: {size: [0.5, 4]}}
  R: {layer: Enemy, at: [10, 0], CircleCollider: {radius: 3, hole: 2}}
  P: {layer: Enemy, at: [-9, 0], scale: [-1, 1], PolygonCollider: {points: [[0, 0], [2, 0], [0, 2]]}}
  I: {layer: Item, CircleCollider: 50}
)");
};

TEST_F(Collision, ShapesFollowTheirNodes) {
    // The query circle has a radius of 0.1. At x = 11.95 it is 1.95 from R's centre and reaches
    // 2.05, just over the edge of the hole at 2; at the centre it touches nothing.
    const std::pair<Vec2, const char*> cases[] = {
        {{0.9f, 4}, "C"},   {{1.2f, 4}, ""},    {{1.9f, 1}, "B"},
        {{0, 1.5f}, ""},    {{10, 0}, ""},      {{12.5f, 0}, "R"},
        {{11.95f, 0}, "R"}, {{-10, 0.5f}, "P"}, {{-8.5f, 0.5f}, ""}};
    for (const auto& [point, names] : cases) {
        EXPECT_EQ(Names(Physics::OverlapCircle(point, 0.1f, enemies)), names) << point.x;
    }
    // Turned by 90 degrees, the box is 0.1 wide and runs from y = 0 to 4, through B and into C.
    EXPECT_EQ(Names(Physics::OverlapBox({0, 2}, {4, 0.1f}, 90, enemies)), "CB");
    EXPECT_NEAR_POINT(field->Find("C")->Get<Collider>()->ClosestPoint({5, 4}), {1, 4});
    EXPECT_NEAR_POINT(field->Find("B")->Get<Collider>()->ClosestPoint({5, 4}), {2, 1.25f});
}

TEST_F(Collision, CastsAnswerNearestFirst) {
    // The ray enters B at y = 0.75 and C at y = 3, which is 4 from its start at -1.
    const auto hits = Physics::CastAll({0, -1}, {0, 9}, enemies);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_NEAR_POINT(hits[0].point, {0, 0.75f});
    EXPECT_NEAR(hits[1].distance, 4, 1e-4);
    // Cast from inside the hole, the ray meets the ring at its inner edge, 2 from the centre.
    EXPECT_NEAR_POINT(Physics::Cast({10, 0}, {10, 9}, enemies).point, {10, 2});
    EXPECT_NEAR_POINT(Physics::Cast({-12, 1}, {0, 1}, enemies).point, {-10, 1});
    EXPECT_TRUE(Physics::Cast({1, 1}, {1, 1}, enemies)) << "no length: a point query";
    EXPECT_FALSE(Physics::Cast({3, 0}, {3, 9}, enemies));
}

TEST_F(Collision, QueriesSeeChangesAtOnce) {
    const auto circle = field->Find("C");
    const auto found = [&](Vec2 point) { return Names(Physics::OverlapPoint(point, enemies)); };
    EXPECT_EQ(found({0, 4}), "C");
    // Moving the parent carries C from (0, 4) to (0, 24), where the rest of the test looks for it.
    field->Move({0, 20});
    EXPECT_EQ(found({0, 4}), "");
    const std::function<void(bool)> switches[] = {
        [&](bool on) { circle->SetActive(on); },
        [&](bool on) { circle->Get<Collider>()->SetEnabled(on); },
        [&](bool on) { circle->SetLocalScale(on ? 1 : 0); },
        [&](bool on) { circle->SetLayer(Layer::Named(on ? "Enemy" : "Default")); },
    };
    // Each switch is turned back on before the next, so a miss can come from that switch alone.
    for (const auto& set : switches) {
        set(false);
        EXPECT_EQ(found({0, 24}), "");
        set(true);
        EXPECT_EQ(found({0, 24}), "C");
    }
}

TEST_F(Collision, ContactsEnterStayAndExitAndBeginAnewAfterPooling) {
    const auto bullet = Build("{at: [0, 4], CircleCollider: {touches: Enemy}, Probe: {}}");
    EXPECT_EQ(NextContacts(), "enter");
    EXPECT_EQ(NextContacts(), "stay");
    // Switching off and on between steps forgets the contact: the next step reports a new enter,
    // with no exit before it.
    bullet->SetActive(false);
    bullet->SetActive(true);
    EXPECT_EQ(NextContacts(), "enter");
    bullet->Move({5, 0});
    EXPECT_EQ(NextContacts(), "exit");
}

TEST_F(Collision, NoContactReachesWhatWasPooledEarlierInTheStep) {
    const auto wide = [] {
        return Build("{CircleCollider: {radius: 4, touches: Enemy}, Probe: {}}");
    };
    const auto first = wide();
    wide();
    // Both wide circles overlap C and B. On its first contact, with C, the first circle switches
    // off C and itself, so its contact with B and the second circle's with C must not be reported.
    first->Get<Probe>()->onHook = [&](const std::string& what) {
        if (what != "enter") return;
        field->Find("C")->SetActive(false);
        first->SetActive(false);
    };
    EXPECT_EQ(NextContacts(), "enterenter") << "the first meets C only, the second B only";
}

}  // namespace
