#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

/// A small map that iterates in the order its keys were added. Look-ups are linear, and adding a
/// key moves the values, as in a vector.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> list) {
        for (const auto& [key, value] : list) Set(key, value);
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto entry = std::ranges::find(entries, key, &value_type::first);
        return entry == entries.end() ? nullptr : &entry->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    Value GetOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    /// A key that is already there keeps its place.
    Value& Set(const Key& key, Value value) {
        if (Value* held = Find(key)) return *held = std::move(value);
        return entries.emplace_back(key, std::move(value)).second;
    }
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    // The rest is spelt as in the standard maps, so that generic code takes either.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : entries.emplace_back(key, Value()).second;
    }
    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The map has no such key");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }
    bool erase(const Key& key) {
        return std::erase_if(entries, [&](const auto& entry) { return entry.first == key; }) > 0;
    }
    void clear() { entries.clear(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    friend bool operator==(const OrderedMap&, const OrderedMap&) = default;

private:
    std::vector<value_type> entries;
};
