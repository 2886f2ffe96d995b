/*
 * Checks which guns fire, at what level and in which mode, as the ship switches sides, powers up
 * or changes its fuselage. SpyWeapon takes the place of real guns by implementing the attack
 * interfaces and recording the calls; it is defined as a resource, so PlayerAttack creates it from
 * a template. The last two tests drive the PlayerDemo preview instead of the flying ship.
 */
#include "play/ship/ship_test.h"

#include "engine/render/drawable.h"
#include "engine/resources/resources.h"
#include "play/ship/player_demo.h"

/// Notes what the ship asks of it.
class SpyWeapon : public Component,
                  public IAttack,
                  public IGunSetup,
                  public IGunSuper,
                  public IGunBulletSpeed {
public:
    void Setup(const GunSetupData& value) override { setup = value; }
    void UpdateLevel(int value) override { level = value; }
    // Counting the starts reveals a restart of a gun that was already firing, which isFiring alone
    // would hide.
    void StartAttack(int value) override {
        level = value;
        isFiring = true;
        ++starts;
    }
    void StopAttack() override { isFiring = false; }
    void SetSuper(bool value) override { isSuper = value; }
    float BulletSpeed() const override { return 10; }

    GunSetupData setup;
    int level = 0;
    int starts = 0;
    bool isFiring = false;
    bool isSuper = false;
};

// Lets the resource text "SpyWeapon: {}" name this type.
REGISTER_COMPONENT(SpyWeapon);

namespace {

class ShipAttack : public ShipTest {
protected:
    ShipAttack() { Resources::Define("Spy", "SpyWeapon: {}"); }

    // Replaces the main guns with one spy on each side and starts the attack, so the active side
    // has one start on return. The first rank belongs to the left gun and the second to the right.
    // A failed assertion here leaves only this helper, not the calling test.
    void ArmWithSpies(std::array<int, 2> ranks = {}) {
        const Ref<Node> spy = Resources::Template("Spy");
        attack = ship->playerAttack;
        attack->Init({.templates = {spy, spy}, .ranks = ranks}, {}, {});
        attack->ResumeAttack();
        const auto spies = ship->node->GetAllInChildren<SpyWeapon>();
        ASSERT_EQ(spies.size(), 2u);
        left = spies[0];
        right = spies[1];
    }

    Ref<PlayerAttack> attack;
    Ref<SpyWeapon> left;
    Ref<SpyWeapon> right;
};

}  // namespace

TEST_F(ShipAttack, OnlyTheActiveSideFiresAtPowerPlusRank) {
    Fly();
    ArmWithSpies({0, 2});
    attack->PowerUp(3);
    EXPECT_TRUE(left->isFiring && !right->isFiring);
    // The power-up raised the level of the running gun without starting it again.
    EXPECT_EQ(left->starts, 1);

    ship->OnTransformTypes(false);
    EXPECT_TRUE(!left->isFiring && right->isFiring);
    EXPECT_EQ(left->level, 3);
    // Power 3 plus rank 2; the left gun has rank 0 and stays at 3.
    EXPECT_EQ(right->level, 5);

    GamePlayManager::Instance()->SetMainGunIsAttack(false);
    // The spy's setup has to answer with the flag's present value.
    EXPECT_FALSE(right->setup.CanAttack());
}

TEST_F(ShipAttack, ASuperPowerUpDoesNotRestartStoppedGuns) {
    Fly();
    ArmWithSpies();
    attack->StopAttack();
    attack->OnSuperPowerUp(true);
    // The mode reaches both guns, the idle side included, but starts neither.
    EXPECT_TRUE(!left->isFiring && left->isSuper && right->isSuper);

    attack->ResumeAttack();
    attack->OnSuperPowerUp(false);
    EXPECT_TRUE(left->isFiring && !left->isSuper);
    // One start came from arming, one from resuming, and one from leaving super mode while firing.
    EXPECT_EQ(left->starts, 3);
}

TEST_F(ShipAttack, AnotherSquadronBringsItsOwnFuselageAndAMissingOneIsLogged) {
    Fly();
    const Ref<Fuselage> first = ship->GetFuselage();
    ship->Init(false);
    // With nothing changed, Init(false) keeps the same fuselage object.
    EXPECT_EQ(ship->GetFuselage(), first);

    DataSaveEquipments::Save(1, 4, {noItem, noItem, noItem}, {1005, noItem, 3999});
    GameSetup::idSquadron = 1;
    ship->Init(false);
    // The reference turns empty because the old fuselage was destroyed, not just hidden.
    EXPECT_FALSE(first);
    EXPECT_EQ(ship->GetFuselage()->id, 4);
    EXPECT_EQ(ship->node->Find("Body/Trappings/Guns")->ChildCount(), 1) << "its one main gun alone";

    // Fuselage 9 cannot be loaded. The ship must still switch sides and run on for a second, with
    // the failure only logged.
    PlayerController::iTest = 9;
    ship->Init(true);
    ship->OnTransformTypes(true);
    RunSeconds(1);
    // The text has to match the logged spelling letter for letter.
    EXPECT_NE(TakeLog().find("Failled to load Fuselage 9"), std::string::npos);
}

TEST_F(ShipAttack, DronesThatNeedATargetFindOneInThePreviewAndOtherWeaponsPassItBy) {
    Build("PoolingManager: {}");
    for (const int drone : {3004, 3008, 3000}) {
        const Ref<Node> preview = Spawn("Datas/Player/PlayerDemo");
        const std::vector<int> side{1005, 2000, drone};
        preview->Get<PlayerDemo>()->UpdateSquadron({0, side, side}, false, 0, false);
        RunSeconds(2);
        // An alpha above 0 means that the mark is visible: expected for 3004 and 3008, not for
        // 3000.
        EXPECT_EQ(preview->Find("Mark")->Get<Tint>()->alpha > 0, drone != 3000) << drone;
        // Removed at once, so that the next drone's preview does not share the scene with this
        // one.
        preview->DestroyNow();
    }
}

TEST_F(ShipAttack, ThePreviewShowsAFuselageOrThePlainBodyAndPulsesItsCannon) {
    Build("PoolingManager: {}");
    const Ref<Node> preview = Spawn("Datas/Player/PlayerDemo");
    const Ref<PlayerDemo> demo = preview->Get<PlayerDemo>();
    const SaveSquadron squadron{2, {1000, noItem, noItem}, {1005, noItem, noItem}};
    attack = preview->Get<PlayerAttack>();

    demo->UpdateSquadron(squadron, true, 0, false);
    EXPECT_EQ(preview->GetInChildren<Fuselage>()->id, 2);
    EXPECT_TRUE(attack->IsRightType() && attack->IsSuperPowerUp());
    RunSeconds(3.1f);
    // The preview's super power-up has to end by itself within 3.1 seconds.
    EXPECT_FALSE(attack->IsSuperPowerUp());

    demo->UpdateSquadron(squadron, false, PlayerDemo::singleItem, true);
    // Showing a single item removes the fuselage and brings up the plain body in its place.
    EXPECT_FALSE(preview->GetInChildren<Fuselage>());
    EXPECT_TRUE(preview->Find("TestBed")->IsShown());

    // The spy goes into the second argument here, so it is armed as the cannon and not as a main
    // gun.
    attack->Init({}, {.templates = {Resources::Template("Spy")}}, {});
    demo->OnTransformTypes(false);
    RunSeconds(4.1f);
    const Ref<SpyWeapon> cannon = preview->GetInChildren<SpyWeapon>();
    EXPECT_EQ(cannon->starts, 3);  // the switch, then a pulse every two seconds
    // The last pulse began about a tenth of a second ago and must already be over.
    EXPECT_FALSE(cannon->isFiring);
}
