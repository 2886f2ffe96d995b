/*
 * Decides whether the running version is behind the newest one and how firmly to say so. An empty
 * newest version, as in a default record, asks for nothing.
 */
#include "app/logon/data_version.h"

#include "app/my_library.h"

std::optional<TypeUpdate> DataVersion::UpdateFor(std::string_view running) const {
    if (version.empty() || MyLibrary::VersionCompare(running, version) >= 0) return std::nullopt;

    const auto namesNewest = [this](const std::string& list) {
        return list.find("all") != list.npos || list.find(version) != list.npos;
    };
    // Tested first, so Required wins when both lists match.
    if (namesNewest(allVersionRequiredUpdate)) return TypeUpdate::Required;
    if (namesNewest(allVersionRemindedUpdate)) return TypeUpdate::Notice;
    return std::nullopt;
}
