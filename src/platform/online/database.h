#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/task.h"

namespace platform {

/// What one node of the online database held when it was read.
class Snapshot {
public:
    Snapshot(std::string key, std::string json, std::optional<std::vector<std::string>> order = {})
        : key(std::move(key)), json(std::move(json)), order(std::move(order)) {}

    bool Exists() const { return json != "null"; }
    const std::string& Key() const { return key; }
    /// "null" when the node does not exist. A text keeps its quotes.
    const std::string& RawJson() const { return json; }
    /// A text without its quotes, any other value as JSON, a missing one as empty.
    std::string Value() const;
    /// In the query's order, else by key.
    std::vector<Snapshot> Children() const;

private:
    std::string key;
    std::string json;
    std::optional<std::vector<std::string>> order;
};

/// A place in the online database's one JSON tree, such as "/DataUsers/abc". The ordering and
/// limiting calls make a query of it, which `Get` then answers.
class DatabaseReference {
public:
    /// Answers the node's new JSON, or nothing to abort.
    using Update = std::function<std::optional<std::string>(const Snapshot&)>;
    using OnChange = std::function<void(const Snapshot&)>;
    using ListenerId = int;
    enum class Listen {
        Value,     // the node, once when it is first read and after each change
        Children,  // each child whose value changes; not those that come or go
    };

    explicit DatabaseReference(std::string path) : path(std::move(path)) {}

    /// Ascending by that child's value, ties by key.
    DatabaseReference OrderByChild(const std::string& child) const;
    /// From the child that ranks (`value`, `key`) on; for a ranking by a child's value.
    DatabaseReference StartAt(double value, const std::string& key) const;
    /// Up to the child that ranks (`value`, `key`).
    DatabaseReference EndAt(double value, const std::string& key) const;
    DatabaseReference LimitToFirst(int count) const;
    DatabaseReference LimitToLast(int count) const;

    /// An empty place succeeds, with a snapshot that does not exist.
    Task<Snapshot> Get() const;
    /// Replaces the node and makes its parents. Text that is not JSON faults.
    Task<> SetRawJson(const std::string& json) const;
    Task<> Remove() const { return SetRawJson("null"); }
    /// Reads and writes the node with no other writer in between, in any process. Answers the
    /// node as written; an abort faults.
    Task<Snapshot> RunTransaction(Update update) const;

    /// Hears the changes that this process makes to the node, on the main thread in a later
    /// frame. Changes by other installs are heard with the next change made here.
    ListenerId AddListener(Listen kind, OnChange handler) const;
    /// Nothing unless that listener listens here in that way.
    void RemoveListener(Listen kind, ListenerId listener) const;

private:
    template <class Field, class Value>
    DatabaseReference With(Field DatabaseReference::* field, Value value) const;
    Snapshot Select(const Snapshot& node) const;

    std::string path;
    using Rank = std::pair<double, std::string>;

    std::optional<std::string> orderBy;
    std::optional<Rank> start;
    std::optional<Rank> end;
    std::optional<int> first;
    std::optional<int> last;
};
}  // namespace platform
