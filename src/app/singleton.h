#pragma once

#include <string>

#include "engine/scene/scenes.h"

/// A component that exists once. `Instance` finds it, or makes it when the scene has none; once
/// the game is quitting it answers empty.
template <class T, bool KeepsOwnCopy>
class SceneSingleton : public Component {
public:
    static Ref<T> Instance() {
        if (applicationIsQuitting) return {};
        if (!Cached()) Cached() = FindOrCreate();
        return Cached();
    }

    /// The instance if there is one; never makes it. For teardown, and for asking from a scene
    /// that may not have it.
    static Ref<T> Existing() {
        if (!Cached()) Cached() = Scenes::Find<T>();
        return Cached();
    }

    void OnQuit() override { applicationIsQuitting = true; }

private:
    static Ref<T>& Cached() {
        static auto& instance = *new Ref<T>;
        return instance;
    }

    static Ref<T> FindOrCreate() {
        const auto found = Scenes::FindAll<T>();
        if (found.size() > 1) found.front()->node->KeepAcrossScenes();
        if (!found.empty()) return found.front();

        const Ref<Node> node = Node::Create("(Singleton) " + std::string(FullTypeName<T>()));
        if (KeepsOwnCopy) node->KeepAcrossScenes();
        return node->Add<T>();
    }

    static inline bool applicationIsQuitting = false;
};

/// A service: one that it makes for itself lives for the process.
template <class T>
using Singleton = SceneSingleton<T, true>;

/// A scene's manager: one that it makes for itself ends with the scene.
template <class T>
using SingletonPersistent = SceneSingleton<T, false>;
