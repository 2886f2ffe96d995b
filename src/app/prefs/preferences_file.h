#pragma once

#include <optional>
#include <string>

#include "app/json_parse.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"

/// A dictionary beside the preferences store, kept enciphered in the file "Prefs". The component
/// reads the file when it wakes and writes it on every change of focus and on quitting.
class PreferencesFile : public Component {
public:
    void Wake() override { LoadFromDisk(); }
    void OnPause(bool) override { SaveToDisk(); }
    void OnQuit() override { SaveToDisk(); }

    template <class T>
    static void SetValue(const std::string& key, const T& value) {
        dictionary.Set(key, {JsonParse::ToJson(value)});
    }
    /// `fallback` for a key that is absent or holds no T.
    template <class T>
    static T GetValue(const std::string& key, T fallback = {}) {
        return JsonParse::TryFromJson<T>(dictionary.GetOr(key, {}).text).value_or(fallback);
    }
    /// Empties the dictionary and the file.
    static void Clear();

private:
    using Dictionary = OrderedMap<std::string, RawJson>;

    static void LoadFromDisk();
    static void SaveToDisk();

    static inline Dictionary dictionary;
};
