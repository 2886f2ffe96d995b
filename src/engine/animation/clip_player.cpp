/*
 * Advances one clip a frame: Animate moves the time, applies the pose, then fires due events and
 * counts off passes. Begin and Reset change `turn`, and the loops compare it after calling
 * handlers, because a handler may have replaced the clip they were working on.
 */
#include "engine/animation/clip_player.h"

void ClipPlayer::Describe(Fields& fields) {
    fields("clips", set)("speed", speed)("realTime", clock.realTime);
    fields("Emit", &ClipPlayer::Emit)("Hide", &ClipPlayer::Hide);
}

void ClipPlayer::OnEnable() {
    clock.Locate(*node);
    if (clip) ApplyPose();  // or a node shown late in the frame would be drawn at rest once
}

float ClipPlayer::Duration(std::string_view name) const {
    const Clip* found = set.Find(name);
    return found ? found->length : 0;
}

void ClipPlayer::Begin(const Clip& next, int passes) {
    // Must precede the pose's Begin, which replaces the tracks sampled here.
    if (clip && clip->keep) set.pose.KeepAsRest(clip->length);
    set.pose.Begin(next, hasPosed);
    clip = &next;
    time = 0;
    blended = next.blend > 0 ? 0 : 1;
    passesLeft = passes == Clip::endless ? -1 : passes;
    nextEvent = 0;
    ++turn;
}

void ClipPlayer::Reset() {
    clip = nullptr;
    hasPosed = false;
    ++turn;
    set.pose.Restore();
}

void ClipPlayer::Animate() {
    // A clip shorter than its blend goes on being posed until the blend is done.
    if (!clip || (passesLeft == 0 && blended >= 1)) return;
    const float delta = clock.Delta() * std::max(speed, 0.f);
    time += delta;
    // Begin sets `blended` to 1 when there is no blend time, so this cannot divide by zero.
    if (blended < 1) blended = std::min(blended + delta / clip->blend, 1.f);
    hasPosed = true;

    const int ownTurn = turn;
    ApplyPose();
    while (turn == ownTurn && passesLeft != 0 && FireDueEvents() &&
           Time::HasReached(time, clip->length)) {
        const bool isEndless = passesLeft < 0;
        // An endless clip stays at -1. One without length ends at once, or the loop would not
        // finish.
        passesLeft = clip->length > 0 ? std::max(passesLeft - 1, -1) : 0;
        if (passesLeft != 0) {
            // The surplus goes into the next pass: at 1.25 in a clip of length 1, it starts at
            // 0.25.
            time -= clip->length;
            nextEvent = 0;
        }
        if (isEndless || passesLeft == 0) OnClipEnded(*clip);
    }
}

void ClipPlayer::ApplyPose() {
    // The pose comes before the passes are counted off, so whole passes are taken off a copy. With
    // length 1, time 2.5 and two passes left, one is taken off and the remaining 1.5 is held at
    // the end, 1.
    double at = time;
    for (int left = passesLeft; clip->length > 0 && left != 0 && left != 1 && at >= clip->length;
         --left) {
        at -= clip->length;
    }
    set.pose.Apply(std::min(static_cast<float>(at), clip->length), blended);
}

bool ClipPlayer::FireDueEvents() {
    const int ownTurn = turn;
    while (nextEvent < clip->events.size() &&
           Time::HasReached(time, clip->events[nextEvent].time)) {
        // The index moves on before the call, since a handler that begins a clip sets it back to
        // 0.
        set.calls[clip->events[nextEvent++].call]();
        if (turn != ownTurn || !IsLive()) return false;
    }
    return true;
}
