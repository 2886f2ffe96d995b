/*
 * Keeps one list of components per hook and walks it to call them. A component that has not
 * started waits in a queue until RunStarts marks it started, enlists it and calls Start. Each
 * component remembers its slots, so leaving only empties them, and a pass under way keeps its
 * order until Compact closes the gaps.
 */
#include "engine/scene/hook_lists.h"

#include "engine/scene/component_type.h"
#include "engine/scene/guard.h"

namespace {

constexpr int listCount = static_cast<int>(Hook::Moved);

struct List {
    std::vector<Component*> members;
    bool hasGaps = false;
};

auto& lists = *new std::array<List, listCount>;
auto& waitingForStart = *new std::vector<Ref<Component>>;

}  // namespace

void HookLists::Enlist(Component& component) {
    if (!component.started) {
        waitingForStart.emplace_back(component);
        return;
    }
    if (std::exchange(component.listed, true)) return;
    for (int hook = 0; hook < listCount; ++hook) {
        if (!component.type->Has(static_cast<Hook>(hook))) continue;
        component.hookSlots[hook] = static_cast<int>(lists[hook].members.size());
        lists[hook].members.push_back(&component);
    }
}

void HookLists::Delist(Component& component) {
    if (!std::exchange(component.listed, false)) return;
    for (int hook = 0; hook < listCount; ++hook) {
        if (!component.type->Has(static_cast<Hook>(hook))) continue;
        lists[hook].members[component.hookSlots[hook]] = nullptr;
        lists[hook].hasGaps = true;
    }
}

void HookLists::RunStarts() {
    for (size_t index = 0; index < waitingForStart.size(); ++index) {
        Component* component = waitingForStart[index].Get();
        // One that was switched off and on before its start is queued twice, and the second entry
        // is skipped here.
        if (!component || !component->live || component->started) continue;
        // Must precede Enlist, which would otherwise put the component back in the queue.
        component->started = true;
        Enlist(*component);
        Guard(component, [component] { component->Start(); });
    }
    waitingForStart.clear();
}

void HookLists::Run(Hook hook, void (*call)(Component&)) {
    RunStarts();
    const auto& members = lists[static_cast<int>(hook)].members;
    for (size_t index = 0, count = members.size(); index < count; ++index) {
        if (Component* component = members[index]) Guard(component, [&] { call(*component); });
    }
}

void HookLists::Compact() {
    for (int hook = 0; hook < listCount; ++hook) {
        if (!std::exchange(lists[hook].hasGaps, false)) continue;
        std::erase(lists[hook].members, nullptr);
        int slot = 0;
        // Delist writes through these slots, so they follow the move: once slot 1 of three is
        // erased, the last member goes from 2 to 1.
        for (Component* component : lists[hook].members) component->hookSlots[hook] = slot++;
    }
}
