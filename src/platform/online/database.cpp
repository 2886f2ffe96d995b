#include "platform/online/database.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "platform/online/server.h"
#include "platform/online/service.h"
#include "platform/storage/json.h"

namespace platform {
namespace {

using Keys = std::vector<std::string>;

constexpr const char* treeDocument = "tree";

Keys SplitPath(const std::string& path) {
    Keys keys;
    std::istringstream stream(path);
    for (std::string key; std::getline(stream, key, '/');) {
        if (!key.empty()) {
            keys.push_back(key);
        }
    }
    return keys;
}

/// A list counts as a map from its indices.
Json AsMap(const Json& node) {
    Json map = Json::object();
    if (node.is_structured()) {
        for (const auto& [key, value] : node.items()) {
            map[key] = value;
        }
    }
    return map;
}

Json NodeAt(Json node, const Keys& keys) {
    for (const std::string& key : keys) {
        Json map = node.is_object() ? std::move(node) : AsMap(node);
        node = std::move(map[key]);
    }
    return node;
}

/// Null removes, and a parent goes with its last child.
void Put(Json& node, std::span<const std::string> keys, Json value) {
    if (keys.empty()) {
        node = std::move(value);
        return;
    }
    if (!node.is_object()) {
        if (value.is_null() && !node.is_array()) {
            return;
        }
        node = AsMap(node);
    }
    Json& child = node[keys.front()];
    Put(child, keys.subspan(1), std::move(value));
    if (child.is_null()) {
        node.erase(keys.front());
    }
    if (node.empty()) {
        node = nullptr;
    }
}

Snapshot SnapshotAt(const std::string& tree, const std::string& path) {
    const Keys keys = SplitPath(path);
    return {keys.empty() ? "" : keys.back(), ToText(NodeAt(Json::parse(tree), keys))};
}

Snapshot Change(const std::string& path, const DatabaseReference::Update& update) {
    std::string changed;
    Server::Update(treeDocument, [&](const std::string& text) {
        const std::optional<std::string> json = update(SnapshotAt(text, path));
        if (!json) {
            throw std::runtime_error("The transaction was aborted");
        }
        Json tree = Json::parse(text);
        Put(tree, SplitPath(path), Json::parse(*json));
        return changed = ToText(tree);
    });
    return SnapshotAt(changed, path);
}

}  // namespace

std::string Snapshot::Value() const {
    const Json node = Json::parse(json);
    return node.is_string() ? node.get<std::string>() : Exists() ? json : "";
}

std::vector<Snapshot> Snapshot::Children() const {
    const Json node = Json::parse(json);
    const Json map = AsMap(node);
    Keys keys;
    for (const auto& [childKey, value] : map.items()) {
        if (!value.is_null()) {
            keys.push_back(childKey);
        }
    }
    if (node.is_object()) {
        std::ranges::sort(keys);
    }
    std::vector<Snapshot> children;
    for (const std::string& childKey : order.value_or(keys)) {
        children.emplace_back(childKey, ToText(map.at(childKey)));
    }
    return children;
}

template <class Field, class Value>
DatabaseReference DatabaseReference::With(Field DatabaseReference::* field, Value value) const {
    DatabaseReference query = *this;
    query.*field = std::move(value);
    return query;
}

DatabaseReference DatabaseReference::OrderByChild(const std::string& child) const {
    return With(&DatabaseReference::orderBy, child);
}

DatabaseReference DatabaseReference::LimitToLast(int count) const {
    return With(&DatabaseReference::last, count);
}

Snapshot DatabaseReference::Select(const Snapshot& node) const {
    if (!orderBy && !last) {
        return node;
    }
    using Rank = std::pair<Json, std::string>;
    std::map<Rank, Json> ranked;
    for (const Snapshot& child : node.Children()) {
        const Json value = Json::parse(child.RawJson());
        const Rank rank(orderBy ? NodeAt(value, SplitPath(*orderBy)) : Json(), child.Key());
        ranked.emplace(rank, value);
    }
    while (last && !ranked.empty() && std::ssize(ranked) > *last) {
        ranked.erase(ranked.begin());
    }
    Json selected;
    Keys order;
    for (const auto& [rank, value] : ranked) {
        selected[rank.second] = value;
        order.push_back(rank.second);
    }
    return {node.Key(), ToText(selected), order};
}

Task<Snapshot> DatabaseReference::Get() const {
    return Request(Service::Database, [query = *this] {
        return query.Select(SnapshotAt(Server::Read(treeDocument), query.path));
    });
}

Task<> DatabaseReference::SetRawJson(const std::string& json) const {
    return Request(Service::Database, [path = path, json] {
        Change(path, [&](const Snapshot&) { return json; });
        return std::monostate();
    });
}

Task<Snapshot> DatabaseReference::RunTransaction(Update update) const {
    return Request(Service::Database, [path = path, update] { return Change(path, update); });
}

}  // namespace platform
