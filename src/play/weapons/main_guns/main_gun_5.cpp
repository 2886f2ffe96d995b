/*
 * Brings out a blade once the ship may attack and gives it the main gun's damage on contact.
 * Enabling the gun or starting an attack restarts the routine that sizes and shows the blade; a
 * change of level or mode resizes it at once.
 */
#include "play/weapons/main_guns/main_gun.h"
#include "play/weapons/saw_gun.h"

/// The saw. A blade that is out goes on cutting during the overdrive; one that is not waits for its
/// end.
class MainGun5 final : public SawGun, public MainGun, public IAttack {
public:
    void Describe(Fields& fields) override {
        SawGun::Describe(fields);
        DescribeMainGun(fields);
    }

    void OnEnable() override { Restart(sawRoutine, SawAppear()); }

    void StartAttack(int newLevel) override {
        level = newLevel;
        Restart(sawRoutine, SawAppear());
        SetAttacking(true);
    }

    void StopAttack() override {
        // Stopped first, or a routine still waiting for the ship could show the blade again after
        // it was hidden.
        sawRoutine.Stop();
        HideBlade();
        SetAttacking(false);
    }

    void UpdateLevel(int newLevel) override {
        level = newLevel;
        SetSizeSaw(level, isSuper);
    }

    void SetSuper(bool value) override {
        MainGun::SetSuper(value);
        SetSizeSaw(level, isSuper);
    }

private:
    float ContactDamage() const override { return HitDamage(); }

    Routine SawAppear() {
        while (!ship.CanAttack()) co_await NextFrame();
        // Read after the wait, so a level or mode that changed meanwhile counts.
        SetSizeSaw(level, isSuper);
        ShowBlade();
    }

    RoutineHandle sawRoutine;
};

REGISTER_COMPONENT(MainGun5);
