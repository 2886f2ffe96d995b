#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/json_parse.h"
#include "data/save/saved.h"
#include "engine/core/ordered_map.h"

/// One member of a backup section: its name in the document and its tie to the save.
struct BackupField {
    using Write = std::function<void()>;

    std::string name;
    std::function<RawJson()> load;
    /// Answers what writes this value to the save, and changes nothing itself. Throws `JsonError`
    /// for a value of the wrong shape.
    std::function<Write(const RawJson&)> parse;
};

/// The ways to make a field.
namespace BackupFields {

/// "stage 12" for the word "stage"; the bare number for no word.
std::string KeyOf(std::string_view word, int index);
/// The reverse; 0 where the key has no number.
int IndexOf(std::string_view word, std::string_view key);
/// 0 for a text that is no number.
int NumberIn(std::string_view text);

/// A value of any type that `JsonParse` takes. A document that lacks it writes `missing`.
template <class Get, class Set, class T = std::invoke_result_t<Get>>
BackupField Single(std::string name, Get get, Set set, T missing = {}) {
    return {std::move(name), [get] { return RawJson{JsonParse::ToJson(get())}; },
            [set, missing](const RawJson& json) -> BackupField::Write {
                const bool isMissing = json.text == RawJson().text;
                const T value = isMissing ? missing : JsonParse::FromJson<T>(json.text);
                return [set, value] { set(value); };
            }};
}

template <class T>
BackupField Single(std::string name, Saved<T> saved, typename Saved<T>::Value missing = {}) {
    return Single(std::move(name), saved, [saved](auto value) { saved.Set(value); }, missing);
}

/// A text that was never saved travels as null.
BackupField Single(std::string name, Saved<std::string> saved);

/// Without a required map, the rest of its section is not written.
enum class Presence { Required, Optional };

/// A map with an entry for each of `ids`.
template <class Get, class Set>
BackupField Keyed(std::string name, std::string_view word, std::vector<int> ids, Get get, Set set,
                  Presence presence = Presence::Required) {
    using Map = OrderedMap<std::string, std::invoke_result_t<Get, int>>;
    const auto load = [=] {
        Map map;
        for (const int id : ids) map.Set(KeyOf(word, id), get(id));
        return std::optional(map);
    };
    return Single(name, load, [=](const std::optional<Map>& map) {
        if (!map && presence == Presence::Required) throw JsonError(name + " is absent");
        for (const auto& [key, value] : map.value_or(Map())) set(IndexOf(word, key), value);
    });
}

template <class T>
BackupField Keyed(std::string name, std::string_view word, std::vector<int> ids,
                  Saved<T, int> saved, Presence presence = Presence::Required) {
    const auto set = [saved](int id, const auto& value) { saved.Set(id, value); };
    return Keyed(std::move(name), word, std::move(ids), saved, set, presence);
}

}  // namespace BackupFields
