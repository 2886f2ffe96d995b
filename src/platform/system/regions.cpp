/*
 * Loads the ISO 3166-1 table on the first lookup and answers the queries from that one list for
 * the rest of the run. A read that fails logs a warning and is not tried again; entries read
 * before the failure stay in the list. With an empty list, Current gives the United States and
 * CodeOf an empty string.
 */
#include "platform/system/regions.h"

#include <algorithm>
#include <fstream>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/storage/json.h"

namespace platform::Regions {
namespace {

constexpr const char* tableFile = "/usr/share/iso-codes/json/iso_3166-1.json";

std::vector<Region> ReadTable() {
    std::vector<Region> regions;
    try {
        const Json table = Json::parse(std::ifstream(tableFile));
        for (const Json& entry : table.at("3166-1")) {
            const char* nameField = entry.contains("common_name") ? "common_name" : "name";
            regions.push_back({entry.at("alpha_2"), entry.at(nameField)});
        }
    } catch (const Json::exception& error) {
        Log::Warning("Cannot read the regions in {}: {}", tableFile, error.what());
    }
    return regions;
}

}  // namespace

const std::vector<Region>& All() {
    static const std::vector<Region> regions = ReadTable();
    return regions;
}

Region Current() {
    const auto found = std::ranges::find(All(), Device().RegionCode(), &Region::code);
    return found == All().end() ? Region{"US", "United States"} : *found;
}

std::string CodeOf(std::string_view englishName) {
    // The exact name goes first: "Niger" must not find Nigeria.
    auto found = std::ranges::find(All(), englishName, &Region::englishName);
    // An empty name must not reach the second search: each name contains the empty string, so the
    // first region would match.
    if (found == All().end() && !englishName.empty()) {
        found = std::ranges::find_if(All(), [&](const Region& region) {
            return region.englishName.find(englishName) != std::string::npos;
        });
    }
    return found == All().end() ? "" : found->code;
}

}  // namespace platform::Regions
