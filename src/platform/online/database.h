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

    explicit DatabaseReference(std::string path) : path(std::move(path)) {}

    /// Ascending by that child's value, ties by key.
    DatabaseReference OrderByChild(const std::string& child) const;
    DatabaseReference LimitToLast(int count) const;

    /// An empty place succeeds, with a snapshot that does not exist.
    Task<Snapshot> Get() const;
    /// Replaces the node and makes its parents. Text that is not JSON faults.
    Task<> SetRawJson(const std::string& json) const;
    Task<> Remove() const { return SetRawJson("null"); }
    /// Reads and writes the node with no other writer in between, in any process. Answers the
    /// node as written; an abort faults.
    Task<Snapshot> RunTransaction(Update update) const;

private:
    template <class Field, class Value>
    DatabaseReference With(Field DatabaseReference::* field, Value value) const;
    Snapshot Select(const Snapshot& node) const;

    std::string path;
    std::optional<std::string> orderBy;
    std::optional<int> last;
};
}  // namespace platform
