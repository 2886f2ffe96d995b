#pragma once

#include "app/audio/all_clip_name.h"
#include "engine/behaviour.h"

class BaseHealth;
class Tint;

/// How an enemy answers a hit, and how it goes.
class EnemyEffect : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    /// The callback hands the enemy back to the pool.
    virtual void OnDie(std::function<void()> callback);

protected:
    void PlayDeathSound() const;
    void Shake() const;

private:
    void OnHpChanged(BaseHealth& health);

    Ref<Tint> tint;
    /// How white a hit makes it. Large enemies are hit all the time and want less.
    float flash = 0.75f;
    int explosionId = 90101;
    /// One of them is played.
    std::vector<AllClipName> dieSounds;
    /// Of the camera, from 0 for none to 3.
    int vibrateLevel = 0;

    float lastHp = 0;
    float nextFlashAt = 0;
    float flashLeft = 0;
};
