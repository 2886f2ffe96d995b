/*
 * Records lifecycle and contact hooks as text. All probes write to one string, which therefore
 * shows the order of hooks across nodes until `Take()` empties it.
 */
#pragma once

#include "engine/behaviour.h"

/// Writes down the hooks it gets, and lets a test act inside them.
struct Probe : Component {
    void Wake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnContactEnter(Collider&) override { Note("enter"); }
    void OnContactStay(Collider&) override { Note("stay"); }
    void OnContactExit(Collider&) override { Note("exit"); }

    // Two hooks of a node A read "A.wake A.enable". `onHook` runs after the note is written, so it
    // can take it.
    void Note(const std::string& what) {
        notes += (notes.empty() ? "" : " ") + node->name + '.' + what;
        if (onHook) onHook(what);
    }
    static std::string Take() { return std::exchange(notes, {}); }

    static inline std::string notes;
    std::function<void(const std::string&)> onHook;
    int damage = 0;
};

REGISTER_COMPONENT(Probe);
