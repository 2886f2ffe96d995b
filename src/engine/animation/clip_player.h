#pragma once

#include "engine/animation/animation_clock.h"
#include "engine/animation/clip_set.h"
#include "engine/scene/signal.h"

/// Plays one clip at a time on the nodes below it. An interrupted clip fires no more events, and a
/// long frame drops none. The format of clips is in docs/animation.md.
class ClipPlayer : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnParentChanged() override { clock.Locate(*node); }
    void Animate() override;

    bool HasClip(std::string_view name) const { return set.Find(name); }
    /// Seconds of one pass; 0 when there is no such clip.
    float Duration(std::string_view name) const;
    /// False once the clip has ended and only holds its last pose.
    bool IsPlaying() const { return clip && passesLeft != 0; }

    float speed = 1;
    AnimationClock clock;
    /// Raised by the clip event `Emit(name)`.
    Signal<const std::string&> onEvent;

protected:
    /// Starts the clip from its beginning, to run `passes` times or `Clip::endless`.
    void Begin(const Clip& next, int passes);
    /// Stops, and puts every property back as it was.
    void Reset();
    /// The clip came to its natural end, or an endless one to the end of a pass.
    virtual void OnClipEnded(const Clip& ended) = 0;

    const ClipSet& Clips() const { return set; }
    const Clip* Current() const { return clip; }
    /// Changes whenever a clip begins or the player is reset.
    int Turn() const { return turn; }

private:
    void ApplyPose();
    /// False when a handler has ended this clip's turn.
    bool FireDueEvents();
    void Emit(const std::string& name) { onEvent(name); }
    void Hide() { node->SetActive(false); }

    ClipSet set;
    const Clip* clip = nullptr;
    /// Since this pass began.
    double time = 0;
    float blended = 0;
    int passesLeft = 0;  // below 0 for an endless clip
    size_t nextEvent = 0;
    int turn = 0;
    bool hasPosed = false;
};
