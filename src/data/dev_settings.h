#pragma once

#include <string>

#include "engine/resources/asset.h"

/// Switches for developers. The game ships without this asset, which leaves them all off.
class DevSettings : public Asset {
public:
    static constexpr std::string_view ResourcePath = "DevSettings";

    void Describe(Fields& fields) override { fields("showAllPacks", showAllPacks); }

    /// Looked up once a launch; null when there is none.
    static const DevSettings* Instance();
    /// Every sale pack is offered from the start.
    static bool ShowAllPacks() { return Instance() && Instance()->showAllPacks; }

private:
    bool showAllPacks = false;
};
