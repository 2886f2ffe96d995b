/*
 * Runs clips as states. SetTrigger latches a name, UseLatchedTrigger looks for the newest one that
 * StateFor can turn into a clip, and Enter hands that clip to the player's Begin. The same lookup
 * is repeated when a clip or an endless pass ends, so a trigger that had to wait gets its chance
 * there.
 */
#include "engine/animation/animator.h"

#include "engine/core/log.h"

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    ClipPlayer::Describe(fields);
    fields("start", start)("exit", exit);
    fields("SetTrigger", &Animator::SetTrigger)("Play", &Animator::Play);
}

void Animator::OnLoaded() {
    if (!start) start = Clips().clips->empty() ? "" : Clips().clips->front().name;
    if (!start->empty() && !HasClip(*start)) {
        throw std::invalid_argument("there is no clip '" + *start + "' to start with");
    }
}

void Animator::OnEnable() {
    // After a mere disable there is still a current clip, so it goes on instead of starting over.
    if (const Clip* first = Clips().Find(start.value_or("")); first && !Current()) Enter(*first);
    UseLatchedTrigger(true);
    // Comes last so that the pose applied is that of the clip just entered.
    ClipPlayer::OnEnable();
}

// Merely disabled, it keeps its pose and its place in the clip.
void Animator::OnDisable() {
    if (node->IsShown()) return;
    latched.clear();
    Reset();
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!Knows(trigger)) return Log::Warning("{} has no trigger '{}'", node->Path(), trigger);
    // Setting a trigger twice keeps one entry, moved to the newest place.
    ResetTrigger(trigger);
    latched.push_back(trigger);
    // With nothing playing, the animator counts as being at an end, so even a waiting state may
    // start.
    if (IsLive()) UseLatchedTrigger(!IsPlaying());
}

void Animator::Play(const std::string& state) {
    const Clip* found = Clips().Find(state);
    if (!found) return Log::Warning("{} has no state '{}'", node->Path(), state);
    latched.clear();
    Enter(*found);
}

void Animator::OnClipEnded(const Clip& ended) {
    const int ownTurn = Turn();
    if (ended.exit.value_or(ended.passes != Clip::endless)) exit();
    // The exit handler may have begun another clip or reset the player. Turn shows that, and then
    // neither a latched trigger nor `next` may override it.
    if (Turn() != ownTurn || UseLatchedTrigger(true)) return;
    if (const Clip* next = Clips().Find(ended.next)) Enter(*next);
}

bool Animator::Knows(std::string_view trigger) const {
    return std::ranges::any_of(*Clips().clips, [trigger](const Clip& state) {
        return state.name == trigger ||
               std::ranges::count(state.transitions, trigger, &Clip::Transition::trigger) > 0;
    });
}

const Clip* Animator::StateFor(std::string_view trigger, bool atEnd) const {
    if (Current()) {
        if (Current()->final) return nullptr;
        // The first matching transition replaces the trigger by its state; without a match the
        // trigger itself is taken as the state's name.
        for (const auto& transition : Current()->transitions) {
            if (transition.trigger != trigger) continue;
            trigger = transition.state;
            break;
        }
    }
    const Clip* state = Clips().Find(trigger);
    return state && (atEnd || !state->wait) ? state : nullptr;
}

// The newest trigger that can act wins.
bool Animator::UseLatchedTrigger(bool atEnd) {
    for (auto trigger = latched.rbegin(); trigger != latched.rend(); ++trigger) {
        if (const Clip* state = StateFor(*trigger, atEnd)) {
            // The base of a reverse iterator lies one past its element, so this drops the used
            // trigger and all older ones. If b acts in [a, b, c], c stays latched.
            latched.erase(latched.begin(), trigger.base());
            Enter(*state);
            return true;
        }
    }
    return false;
}
