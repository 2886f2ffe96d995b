#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

/// For the platform's own sources; too heavy for a header that the game includes.
namespace platform {

using Json = nlohmann::ordered_json;

/// Text that is not UTF-8 is mended instead of refused.
inline std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// The record in a data file; a missing or damaged file gives a fresh one.
template <class Record>
Record ReadRecord(const std::string& name) {
    try {
        return nlohmann::json::parse(Files::Read(name).value_or("")).get<Record>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

template <class Record>
void WriteRecord(const std::string& name, const Record& record) {
    Files::Write(name, ToText(nlohmann::json(record)));
}

}  // namespace platform
