/*
 * Hands out super power-ups one by one as the skill. A routine on this component gives an item,
 * plays its effect and sound, and waits before the next. The sub-effect adds items and shield
 * time.
 */
#include "app/audio/audio_manager.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/player_item_timer.h"

using namespace DataBalanceFuselage;

/// Grants a chain of super power-ups.
class Fuselage2 : public Fuselage {
public:
    float SkillShieldDuration() const override {
        return GetShieldDurationOfFuselage2 +
               (HasSubEffect() ? SubEffectShieldBonusOfFuselage2 : 0);
    }

    void Describe(Fields& fields) override {
        Fuselage::Describe(fields);
        fields("fxSurge", fxSurge);
    }

    void OnActiveSkill() override { Run(RunItems()); }

private:
    static constexpr int items = 3;
    static constexpr float itemGap = 0.5f;

    Routine RunItems() {
        // Fixed when the routine starts. Three items come at 0, 0.5 and 1 s.
        const int count = items + (HasSubEffect() ? SubEffectBonusItemOfFuselage2 : 0);
        for (int item = 0; item < count; ++item) {
            // The place is read again for the next item, so the items keep up with a moving ship.
            node->GetInParents<PlayerItemTimer>()->OnGetItemSuperPowerUp(node->Position());
            fxSurge();
            Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects,
                                           AllClipName::Sfx_CollectSupperPower);
            co_await Seconds(itemGap);
        }
    }

    Call fxSurge;
};

REGISTER_COMPONENT(Fuselage2);
