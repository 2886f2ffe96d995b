/*
 * Keeps the values in memory and, beside them, the changes not yet taken for the save file. A
 * write that alters something goes into both and raises the revision; `TakeChanges` then hands
 * over what has gathered and starts afresh, while the values stay readable.
 */
#include "platform/preferences.h"

#include <unordered_map>
#include <utility>

#include "platform/storage/changes.h"

namespace platform::Preferences {
namespace {

// With `std::equal_to<>`, lets a `string_view` be looked up without building a string.
struct KeyHash : std::hash<std::string_view> {
    using is_transparent = void;
};

struct Store {
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values;
    std::uint64_t revision = 0;
    Changes changes;
};

Store& TheStore() {
    static Store& store = *new Store;  // outlives every static that saves in its destructor
    return store;
}

template <class T>
const T* FindTyped(std::string_view key) {
    // `get_if` gives null both for a null pointer and for another type, so an absent key and a
    // mistyped one both reach the fallback.
    return std::get_if<T>(Find(key));
}

}  // namespace

const Value* Find(std::string_view key) {
    const auto& values = TheStore().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

int GetInt(std::string_view key, int fallback) {
    const int* value = FindTyped<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = FindTyped<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = FindTyped<std::string>(key);
    return value ? *value : std::string(fallback);
}

bool HasKey(std::string_view key) { return Find(key) != nullptr; }

std::map<std::string, Value> All() { return {TheStore().values.begin(), TheStore().values.end()}; }

void Set(std::string_view key, Value value) {
    // The type counts too: int 1 over float 1 is a change.
    if (const Value* old = Find(key); old && *old == value) {
        return;
    }
    Store& store = TheStore();
    store.changes.values.insert_or_assign(std::string(key), value);
    store.values.insert_or_assign(std::string(key), std::move(value));
    ++store.revision;
}

void SetInt(std::string_view key, int value) { Set(key, value); }

void SetFloat(std::string_view key, float value) { Set(key, value); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void DeleteKey(std::string_view key) {
    Store& store = TheStore();
    if (store.values.erase(std::string(key)) > 0) {
        store.changes.values.insert_or_assign(std::string(key), std::nullopt);
        ++store.revision;
    }
}

void DeleteAll() {
    Store& store = TheStore();
    store.values.clear();
    // Drops the pending writes but keeps a save already asked for. Setting one key, wiping, then
    // setting another leaves a wipe followed by the second key alone.
    store.changes.Append({.wipe = true});
    ++store.revision;
}

std::uint64_t Revision() { return TheStore().revision; }

void Save() { TheStore().changes.awaited = true; }

void KeepGoodCopy() { TheStore().changes.goodCopy = true; }

void Load(const std::map<std::string, Value>& saved) {
    Store& store = TheStore();
    // Not recorded as changes, since the file already holds these values.
    store.values.insert(saved.begin(), saved.end());
    ++store.revision;
}

Changes TakeChanges() { return std::exchange(TheStore().changes, {}); }

}  // namespace platform::Preferences
