#pragma once

#include <optional>
#include <string>

#include "app/json_parse.h"
#include "engine/core/ordered_map.h"

/// The cloud backup: a detached copy of the player's progress, laid out by `BackupSections`. A
/// section that fails, either way, is logged and ends there; the others go on.
class BackupDatas {
public:
    static BackupDatas LoadFromPrefs();
    /// None for a text that holds no section. Throws `JsonError` for one that is no JSON, or has
    /// any value of the wrong shape.
    static std::optional<BackupDatas> FromJson(std::string_view text);

    std::string ToJson() const { return JsonParse::ToJson(sections); }
    /// A section that is null is passed over. One that is missing counts as empty: it writes
    /// zeros, up to its first map.
    void OverwriteToPrefs() const;

private:
    using Values = OrderedMap<std::string, RawJson>;

    OrderedMap<std::string, std::optional<Values>> sections;
};
