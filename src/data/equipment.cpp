/*
 * Reads one stored item record from its JSON text.
 */
#include "data/equipment.h"

#include "app/json_parse.h"

std::optional<Equipment> Equipment::FromStringData(std::string_view data) {
    return JsonParse::TryFromJson<Equipment>(data);
}
