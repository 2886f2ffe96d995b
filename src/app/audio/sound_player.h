#pragma once

#include <memory>

#include "app/audio/all_clip_name.h"
#include "engine/behaviour.h"

class AudioSource;

/// Gives a template a sound: when its node is shown, or when a clip or button calls `Play`.
/// A one-shot rings out; a loop ends with `Stop` or when the node is hidden.
class SoundPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override { Stop(); }

    void Play();
    void Stop();
    /// Any other clip once, so that one player serves all the events of an animation.
    void PlayClip(AllClipName other);

private:
    AllClipName clip = AllClipName::None;
    float volume = 1;  // a share of the player's sound volume
    bool loop = false;
    bool playOnEnable = true;
    std::shared_ptr<AudioSource> looping;
};
