#pragma once

#include <optional>
#include <string>
#include <string_view>

enum class TypeUpdate { Notice, Required };

/// The record at "/Version" in the online database, which is kept up by hand.
struct DataVersion {
    /// Each is "all", or names releases that players must, or should, move up to.
    std::string allVersionRequiredUpdate;
    std::string allVersionRemindedUpdate;
    /// The newest release.
    std::string version;

    void Members(auto& members) {
        members("allVersionRequiredUpdate", allVersionRequiredUpdate);
        members("allVersionRemindedUpdate", allVersionRemindedUpdate)("version", version);
    }

    /// What to ask of a player who runs that version, if anything.
    std::optional<TypeUpdate> UpdateFor(std::string_view running) const;
};
