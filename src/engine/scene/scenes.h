#pragma once

#include <memory>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/signal.h"

/// A scene load under way. It halts at `readyProgress` until activation is allowed.
struct SceneLoad {
    static constexpr float readyProgress = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = true;
    /// Set once the new scene has woken, before its start steps.
    bool isDone = false;
};

/// The one scene that is loaded: a copy of the template "Scenes/" + its name, and what was
/// created since.
class Scenes {
public:
    /// Replaces the scene over the next frames.
    static std::shared_ptr<SceneLoad> BeginLoad(std::string name);
    /// Replaces the scene at once. Only between frames.
    static void LoadNow(const std::string& name);
    static const std::string& Current();

    /// The unseen parent of the nodes at the top of the scene.
    static Node& Top();
    template <class T>
    static Ref<T> Find(Search search = Search::Active) {
        return Top().GetInChildren<T>(search);
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::Active) {
        return Top().GetAllInChildren<T>(search);
    }

    /// After the old scene's destruction, before the new one wakes.
    static Signal<>& Unloaded();
    /// Just before the new scene wakes, with its name. What is made now belongs to it.
    static Signal<const std::string&>& Arriving();
    /// After the new scene has woken, with its name.
    static Signal<const std::string&>& Loaded();

    /// Queues an action for the frame's destruction phase.
    static void AtFrameEnd(std::function<void()> action);

private:
    friend class Engine;

    static void AdvanceLoad();
    static void EndFrame();
    static void Unload();
};
