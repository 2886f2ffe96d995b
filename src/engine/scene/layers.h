#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// One of the layers that the resource "Settings/Layers" lists.
struct Layer {
    static constexpr int count = 32;

    int index = 0;

    /// Throws for a name that is not listed. Look a layer up once and keep it.
    static Layer Named(std::string_view name);
    std::string_view Name() const;
    friend bool operator==(Layer, Layer) = default;
};

struct LayerMask {
    uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << layer.index) {}

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask All() {
        LayerMask mask;
        mask.bits = ~0u;
        return mask;
    }

    constexpr bool Has(Layer layer) const { return bits >> layer.index & 1; }
    constexpr bool IsEmpty() const { return bits == 0; }
    friend bool operator==(LayerMask, LayerMask) = default;
};

constexpr LayerMask operator|(LayerMask a, LayerMask b) {
    a.bits |= b.bits;
    return a;
}
