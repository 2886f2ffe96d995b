#pragma once

#include "engine/animation/clip_player.h"

/// A state machine whose states are clips. A trigger named like a state plays it, from any state
/// and from its beginning. Hiding the node puts everything back at rest; showing it starts over.
class Animator : public ClipPlayer {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Acts at once if it can, and then drops older triggers; otherwise it stays latched. It may
    /// be set on a hidden node.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger) { std::erase(latched, trigger); }
    /// Enters a state whatever the running one allows.
    void Play(const std::string& state);

private:
    void OnClipEnded(const Clip& ended) override;
    void Enter(const Clip& state) { Begin(state, state.passes); }
    bool Knows(std::string_view trigger) const;
    const Clip* StateFor(std::string_view trigger, bool atEnd) const;
    bool UseLatchedTrigger(bool atEnd);

    /// The state it begins in: the first clip unless given, and none if given as empty.
    std::optional<std::string> start;
    /// Called at a state's natural end, never when it is interrupted.
    Call exit;
    std::vector<std::string> latched;
};
