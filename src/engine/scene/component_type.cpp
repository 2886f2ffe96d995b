/*
 * Maps component names to their types and lists the types sorted by name.
 */
#include "engine/scene/component_type.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {

std::map<std::string_view, ComponentType*>& Registry() {
    // Created on first use, because types register while static variables are still being set up.
    static auto& registry = *new std::map<std::string_view, ComponentType*>;
    return registry;
}

}  // namespace

void ComponentType::Register(ComponentType& type) {
    // Registering the same type twice passes; only a different type under a taken name throws.
    if (Registry().try_emplace(type.name, &type).first->second != &type) {
        throw std::logic_error("two components are named " + std::string(type.name));
    }
}

ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> all;
    for (const auto& [name, type] : Registry()) all.push_back(type);
    return all;
}
