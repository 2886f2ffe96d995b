/*
 * Turns layer names into indices and masks by their position in the settings resource, and back.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <stdexcept>

#include "engine/resources/resources.h"

namespace {

struct LayerNames : Asset {
    void Describe(Fields& fields) override { fields("names", names); }
    void OnLoaded() override {
        // A mask has 32 bits, one for each layer, so a longer list would hold layers that no mask
        // can express.
        if (names.size() > Layer::count) throw std::length_error("too many layers");
    }

    std::vector<std::string> names;
};

const std::vector<std::string>& Names() {
    return Resources::Require<LayerNames>("Settings/Layers").names;
}

}  // namespace

REGISTER_ASSET(LayerNames);

Layer Layer::Named(std::string_view name) {
    const auto& names = Names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw std::invalid_argument("no layer is named " + std::string(name));
    return {static_cast<int>(found - names.begin())};
}

// Throws std::out_of_range for an index beyond the listed names.
std::string_view Layer::Name() const { return Names().at(index); }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Each layer converts to a mask with its one bit set: indices 0 and 3 give 1 + 8 = 9.
    for (const std::string_view name : names) mask = mask | Layer::Named(name);
    return mask;
}
