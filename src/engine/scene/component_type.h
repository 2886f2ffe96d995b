#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

/// What the engine knows of a component class.
struct ComponentType {
    std::string_view name;
    Component* (*create)();
    unsigned hooks;
    /// For each type asked for so far, where it lies inside this one. Lookups by interface run on
    /// every hit, and `dynamic_cast` is too slow for that.
    mutable std::vector<ptrdiff_t> castOffsets;

    bool Has(Hook hook) const { return hooks >> static_cast<int>(hook) & 1; }

    static void Register(ComponentType& type);
    static ComponentType* Find(std::string_view name);
    static std::vector<const ComponentType*> All();

    template <class T>
    T* Cast(Component& component) const {
        static const size_t slot = castSlots++;
        if (slot >= castOffsets.size()) castOffsets.resize(slot + 1, unknown);
        ptrdiff_t& offset = castOffsets[slot];
        auto* bytes = reinterpret_cast<std::byte*>(&component);
        if (offset == unknown) {
            T* found = dynamic_cast<T*>(&component);
            offset = found ? reinterpret_cast<std::byte*>(found) - bytes : unrelated;
        }
        return offset == unrelated ? nullptr : reinterpret_cast<T*>(bytes + offset);
    }

private:
    static constexpr ptrdiff_t unknown = PTRDIFF_MIN;
    static constexpr ptrdiff_t unrelated = PTRDIFF_MAX;
    static inline size_t castSlots = 0;
};

// A hook that is not overridden is still a public member of `Component` itself.
#define HOOK_BIT(hook, method)                                                       \
    (requires {                                                                      \
        requires std::is_same_v<decltype(&T::method), decltype(&Component::method)>; \
    } ? 0u : 1u << static_cast<int>(Hook::hook))

template <class T>
ComponentType& ComponentTypeOf() {
    static auto& type = *new ComponentType{
        ShortTypeName<T>(), []() -> Component* { return new T; },
        HOOK_BIT(Step, Step) | HOOK_BIT(Update, Update) | HOOK_BIT(Animate, Animate) |
            HOOK_BIT(LateUpdate, LateUpdate) | HOOK_BIT(Pause, OnPause) | HOOK_BIT(Quit, OnQuit) |
            HOOK_BIT(Moved, OnMoved)};
    return type;
}

#undef HOOK_BIT

template <class... Types>
inline const bool componentsRegistered =
    (ComponentType::Register(ComponentTypeOf<Types>()), ..., true);

/// Makes one or more component classes usable in templates, under their own names.
#define REGISTER_COMPONENT(...) static_assert(&componentsRegistered<__VA_ARGS__> != nullptr)
