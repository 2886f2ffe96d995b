#pragma once

#include "app/audio/all_clip_name.h"
#include "engine/behaviour.h"

class ParticleSystem;

/// The flash and the sound of a boss's barrel.
class BossMuzzle final : public Component {
public:
    /// Sets off the muzzle on that barrel or, for a row of shot points, on its parent.
    static void FlashAt(const Node& barrel);

    void Describe(Fields& fields) override;

private:
    void Flash();

    Ref<ParticleSystem> flash;
    AllClipName sound = AllClipName::None;
    float volume = 0.6f;
    float nextFlashAt = 0;
};
