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
    static bool IsAnyFlagOn() { return ShowAllPacks(); }
    /// A line for each switch that is on, for a developer's notice.
    static std::string GetOnFlagsDescription();

private:
    bool showAllPacks = false;
};
