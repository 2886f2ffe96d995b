/*
 * Swaps one scene for another and closes each frame. A load asked for with `BeginLoad` goes on in
 * `AdvanceLoad`: one call fetches the template, a later one calls `LoadNow`, which unloads the old
 * scene and then clones the template. Unloading runs the frame-end work itself, so actions queued
 * by the old scene run before the new one is made.
 */
#include "engine/scene/scenes.h"

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_time.h"
#include "engine/scene/hook_lists.h"

namespace {

std::string current;
std::shared_ptr<SceneLoad> load;
auto& frameEndActions = *new std::vector<std::function<void()>>;

Ref<Node> TemplateOf(const std::string& scene) { return Resources::Template("Scenes/" + scene); }

}  // namespace

std::shared_ptr<SceneLoad> Scenes::BeginLoad(std::string name) {
    return load = std::make_shared<SceneLoad>(std::move(name));
}

void Scenes::AdvanceLoad() {
    if (!load) return;
    if (load->progress < SceneLoad::readyProgress) {
        TemplateOf(load->name);
        load->progress = SceneLoad::readyProgress;
    } else if (load->allowActivation) {
        // Taken out first, because listeners raised by `LoadNow` may call `BeginLoad`, and that
        // new request must not be cleared.
        const auto finished = std::exchange(load, nullptr);
        LoadNow(finished->name);
        finished->progress = 1;
        finished->isDone = true;
    }
}

void Scenes::LoadNow(const std::string& name) {
    Unload();
    current = name;
    Time::sceneStart = Time::now;
    Arriving()(name);
    if (const Ref<Node> scene = TemplateOf(name)) {
        scene->Clone();
    } else {
        Log::Error("There is no scene named {}", name);
    }
    Loaded()(name);
}

// Everything is disabled before anything is destroyed, so disable hooks still find their
// neighbours. What those hooks create goes in the next round.
void Scenes::Unload() {
    for (;;) {
        std::vector<Ref<Node>> doomed;
        for (const auto& node : Top().children) {
            if (!node->kept) doomed.push_back(node);
        }
        if (doomed.empty()) break;
        for (auto node = doomed.rbegin(); node != doomed.rend(); ++node) (*node)->SetActive(false);
        for (auto node = doomed.rbegin(); node != doomed.rend(); ++node) (*node)->DestroyNow();
    }
    Unloaded()();
    // Queued actions may still read destroyed nodes through their references, so they run before
    // `FreeRemains`, which deletes even what is held.
    EndFrame();
    Object::FreeRemains();
}

void Scenes::AtFrameEnd(std::function<void()> action) {
    frameEndActions.push_back(std::move(action));
}

void Scenes::EndFrame() {
    // An action may queue another, which then runs in this same loop; the index and the move out
    // of the list still work when the list grows.
    for (size_t index = 0; index < frameEndActions.size(); ++index) {
        Guard(nullptr, std::exchange(frameEndActions[index], {}));
    }
    frameEndActions.clear();
    HookLists::Compact();
    Object::FreeDestroyed();
}

const std::string& Scenes::Current() { return current; }

Node& Scenes::Top() {
    static Node& top = []() -> Node& {
        Node& node = *new Node("");
        // Set by hand, as there is no parent to take it from.
        node.shown = true;
        return node;
    }();
    return top;
}

Signal<const std::string&>& Scenes::Arriving() {
    static auto& signal = *new Signal<const std::string&>;
    return signal;
}

Signal<>& Scenes::Unloaded() {
    static auto& signal = *new Signal<>;
    return signal;
}

Signal<const std::string&>& Scenes::Loaded() {
    static auto& signal = *new Signal<const std::string&>;
    return signal;
}
