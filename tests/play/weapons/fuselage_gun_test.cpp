// The hold-to-charge gun, with a gun that writes down what it is asked.

#include "engine/render/sprite.h"
#include "play/weapons/auto_guns/player_fuselage.h"
#include "support/weapon_rig.h"

namespace {

// Poses as a mountable gun: it accepts data and attack orders like a real one but only notes them,
// so a test can see exactly what the charger passes on and when.
struct Recorder : Component, IAttack, IInitDataPath {
    void InitData(const WeaponData* data, int turnCount, float turnRate, bool demo) override {
        given = data;
        givenTurns = {static_cast<float>(turnCount), turnRate};
        givenDemo = demo;
    }
    void StartAttack(int level) override { starts.push_back({Time::Now(), level}); }
    void StopAttack() override { ++stops; }
    void UpdateLevel(int /*level*/) override {}

    // A bare pointer and no copy, so it is to be read while the charger that gave it still exists.
    const WeaponData* given = nullptr;
    Vec2 givenTurns;
    // Starts as true, so that a false can only have come from InitData.
    bool givenDemo = true;
    /// When, and at which level.
    std::vector<std::pair<float, int>> starts;
    int stops = 0;
};

class FuselageGun : public WeaponRig {
protected:
    Ref<PlayerFuselage> Charger(int index) {
        // The spare gun begins inactive and away from the centre. That makes it visible whether
        // the charger really switches it on and moves it to itself.
        const auto charger = MountWritten(R"(
PlayerFuselage:
  gunParent: .
  progress: Bar/Fill
  dataLaser: {turnCount: 3, turnRate: 0.5, gunType: Spare, data: {damage: 40}}
children:
  Bar: {children: {Fill: {Sprite: fx/dash}}}
  Spare: {active: false, at: [4, 4], Recorder: {}})")
                                 ->Get<PlayerFuselage>();
        // The index sets the mode, which decides whether there is a gun at all and whether a full
        // charge fires it.
        charger->Init(index);
        return charger;
    }

    static Ref<Recorder> GunOf(const Ref<PlayerFuselage>& charger) {
        return charger->Gun() ? charger->Gun()->Get<Recorder>() : nullptr;
    }
    static bool BarShown(const Ref<PlayerFuselage>& charger) {
        return charger->node->Find("Bar")->IsActive();
    }
    static float Fill(const Ref<PlayerFuselage>& charger) {
        return charger->node->Find("Bar/Fill")->Get<Sprite>()->material.fill;
    }
};

// Lets the template above create a Recorder by its name.
REGISTER_COMPONENT(Recorder);

TEST_F(FuselageGun, FiresAfterASecondOfStillnessAndTwoOfChargeAndStartsOverWhenMoved) {
    enum class Event { None, Drift, Lock, Release };
    // A shot needs 1 s of stillness and 2 s of charge, so holding still fires at 3 and 6. Drifting
    // out at 2.5 starts over and fires at 2.5 + 3 = 5.5. Drifting out at 0.5 fires at 3.5 and is
    // charging again from 4.5, so its bar still shows at the end. The radius lies between 0.4 and
    // 0.6.
    const struct {
        const char* name;
        Event event;
        /// After this much holding, by this much.
        float at = 0, by = 0;
        /// In seconds of holding.
        std::vector<float> fired;
        /// At the end.
        bool charging = false;
    } cases[] = {
        {"still", Event::None, 0, 0, {3, 6}},
        {"drifting within the radius", Event::Drift, 2.5f, 0.4f, {3, 6}},
        {"drifting out mid-charge", Event::Drift, 2.5f, 0.6f, {5.5f}},
        {"drifting out while preparing", Event::Drift, 0.5f, 0.6f, {3.5f}, true},
        {"locked", Event::Lock, 2},
        {"released", Event::Release, 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const auto charger = Charger(2);
        charger->OnHolding(true);
        const float start = Time::Now();
        RunSeconds(expected.at);
        if (expected.event == Event::Drift) mount->Move({expected.by, 0});
        if (expected.event == Event::Lock) charger->isLocked = true;
        if (expected.event == Event::Release) charger->OnHolding(false);
        // Brings each case to 6.1 s in all, just past the second shot of an undisturbed hold.
        RunSeconds(6.1f - expected.at);

        const auto& starts = GunOf(charger)->starts;
        ASSERT_EQ(starts.size(), expected.fired.size());
        for (size_t i = 0; i < starts.size(); ++i) {
            EXPECT_NEAR(starts[i].first - start, expected.fired[i], 0.05f);
            EXPECT_EQ(starts[i].second, 0);
        }
        EXPECT_EQ(BarShown(charger), expected.charging);
        // The charger is removed during the next frame, and the mount goes back so that a drift
        // does not carry over into the next case.
        charger->node->Destroy();
        RunFrames(1);
        mount->SetPosition(mountPoint);
    }
}

TEST_F(FuselageGun, OnlyModeTwoFiresAndFromModeTwoUpTheGunIsMountedWithItsData) {
    const auto none = Charger(1);
    none->OnHolding(true);
    RunSeconds(2);
    EXPECT_FALSE(none->Gun());
    EXPECT_FALSE(BarShown(none));

    // Mode 3 mounts the gun as mode 2 does and charges too, but a full charge gives it no order to
    // fire.
    const auto silent = Charger(3);
    const auto gun = GunOf(silent);
    ASSERT_TRUE(gun);
    EXPECT_EQ(gun->node->Parent(), silent->node);
    EXPECT_EQ(gun->node->LocalPosition(), Vec2{});
    EXPECT_TRUE(gun->node->IsShown());
    EXPECT_EQ(gun->given->damage, 40);
    EXPECT_EQ(gun->givenTurns, (Vec2{3, 0.5f}));
    EXPECT_FALSE(gun->givenDemo);

    silent->OnHolding(true);
    RunSeconds(2);
    EXPECT_TRUE(BarShown(silent));
    // After 2 s the first second has gone into preparing and the other is half of the 2 s charge.
    // At 3.1 s the charge is complete and the bar hidden.
    EXPECT_NEAR(Fill(silent), 0.5f, 0.02f);
    RunSeconds(1.1f);
    EXPECT_FALSE(BarShown(silent));
    EXPECT_TRUE(gun->starts.empty());

    // Direct orders still reach the gun in this mode; only the charge does not fire it.
    silent->StartAttack();
    silent->StopAttack();
    EXPECT_EQ(gun->starts.size(), 1u);
    EXPECT_EQ(gun->stops, 1);
}

}  // namespace
