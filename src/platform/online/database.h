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
    Snapshot Child(const std::string& path) const;
    /// In the query's order, else by key.
    std::vector<Snapshot> Children() const;
    int ChildrenCount() const { return static_cast<int>(Children().size()); }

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
    using Listener = std::function<void(const Snapshot&)>;

    explicit DatabaseReference(std::string path) : path(std::move(path)) {}

    /// Ascending by that child's value, ties by key.
    DatabaseReference OrderByChild(const std::string& child) const;
    DatabaseReference StartAt(double value, const std::string& key) const;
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

    /// Hears the node now and after each change made by this process. Answers the listener's id.
    int OnValueChanged(Listener listener) const;
    /// Hears each child that this process changes.
    int OnChildChanged(Listener listener) const;

private:
    struct Bound {
        double value;
        std::string key;
    };

    template <class Field, class Value>
    DatabaseReference With(Field DatabaseReference::* field, Value value) const;
    Snapshot Select(const Snapshot& node) const;

    std::string path;
    std::optional<std::string> orderBy;
    std::optional<Bound> start;
    std::optional<Bound> end;
    std::optional<int> first;
    std::optional<int> last;
};

namespace Database {

void RemoveListener(int id);
/// Offline, listeners hear nothing until `GoOnline`. Reads and writes connect by themselves.
void GoOffline();
void GoOnline();

}  // namespace Database
}  // namespace platform
