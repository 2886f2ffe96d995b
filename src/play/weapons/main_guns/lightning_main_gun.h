/*
 * Keeps the attack state that the lightning guns share and gives them helpers for range, start
 * point and looping sound. The attack calls store the level and flip the firing flag in the main
 * gun base; subclasses ask MayFire in each update and then use the protected helpers.
 */
#pragma once

#include "app/audio/sound_player.h"
#include "play/weapons/main_guns/main_gun.h"

/// Base of the two main guns that strike the nearest enemies with lightning.
class LightningMainGun : public Component, public MainGun, public IAttack {
public:
    void Describe(Fields& fields) override {
        DescribeMainGun(fields);
        fields("radiusCheckStart", radiusCheckStart)("radiusCheckSuper", radiusCheckSuper);
        fields("startPoint", startPoint)("sfxFire", sfxFire);
    }

    void StartAttack(int newLevel) override {
        level = newLevel;
        SetAttacking(true);
    }
    void StopAttack() override { SetAttacking(false); }
    void UpdateLevel(int newLevel) override { level = newLevel; }

protected:
    float CheckRange() const {
        // Only the normal range grows with the level: at level 5 it is 6.8 + 0.3 * 5 = 8.3, while
        // super mode stays at its own value.
        return ByMode(LevelCurve{radiusCheckStart, radiusPerLevel}.At(level), radiusCheckSuper);
    }
    Vec2 StartPosition() const { return (startPoint ? startPoint : node)->Position(); }
    bool HasStartPoint() const { return static_cast<bool>(startPoint); }
    void SetCrackling(bool value) const {
        if (sfxFire) value ? sfxFire->Play() : sfxFire->Stop();
    }

private:
    static constexpr float radiusPerLevel = 0.3f;

    float radiusCheckStart = 6.8f;
    float radiusCheckSuper = 10;
    Ref<Node> startPoint;
    /// A loop.
    Ref<SoundPlayer> sfxFire;
};
