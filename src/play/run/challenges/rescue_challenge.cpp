#include "app/audio/audio_manager.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "play/run/challenges/challenge_run.h"
#include "play/run/challenges/drifter.h"
#include "play/run/data_collect.h"

namespace {

/// Stranded crates drift down among the waves, and only a few may be lost.
class RescueChallenge final : public ChallengeRun {
public:
    void Describe(Fields& fields) override {
        ChallengeRun::Describe(fields);
        fields("rescuedText", rescuedText)("lossMarks", lossMarks);
    }

    void OnRescued() { rescuedText->SetText(std::to_string(++DataCollect::RescueCount)); }

    void OnCrateLost() {
        if (IsDecided()) return;
        Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Alarm1);
        lossMarks.at(lost++)->SetActive(true);
        if (lost == lossMarks.size()) Fail();
    }

private:
    Ref<Label> rescuedText;
    /// One is shown for each lost crate; the last ends the run.
    std::vector<Ref<Node>> lossMarks;
    size_t lost = 0;
};

/// Rescued by a ship that stays beside it until its ring is full.
class RescueCrate final : public Drifter {
public:
    void Describe(Fields& fields) override {
        Drifter::Describe(fields);
        fields("ring", ring)("seconds", seconds);
    }

private:
    void OnShipNear() override {
        AddProgress(Time::Delta());
        if (progress < 1) return;
        node->GetInParents<RescueChallenge>()->OnRescued();
        Vanish();
    }
    void OnShipAway() override { AddProgress(-Time::Delta()); }
    void OnLost() override { node->GetInParents<RescueChallenge>()->OnCrateLost(); }

    void AddProgress(float time) {
        progress = Clamp01(progress + time / seconds);
        ring->material.removedSegments =
            static_cast<float>(ring->material.segments) * (1 - progress);
    }

    Ref<Sprite> ring;
    float seconds = 1;
    float progress = 0;
};

}  // namespace

REGISTER_COMPONENT(RescueChallenge, RescueCrate);
