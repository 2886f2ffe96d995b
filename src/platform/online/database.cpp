/*
 * Keeps one JSON tree as a server document and gives access to its nodes by path. Reads parse the
 * whole tree, walk to the node and let `Select` apply the query. Writes and transactions share
 * `Change`, which edits the tree inside one server update and then compares it with what each
 * listener last heard. Handlers are only posted from there, so they may add or remove listeners
 * without disturbing the loop over them.
 */
#include "platform/online/database.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/core/main_thread.h"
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
    // Empty parts are dropped, so "/DataUsers//abc/" and "DataUsers/abc" name the same place, and
    // "/" is the root.
    for (std::string key; std::getline(stream, key, '/');) {
        if (!key.empty()) {
            keys.push_back(key);
        }
    }
    return keys;
}

/// A list counts as a map from its indices.
Json AsMap(const Json& node) {
    // ["a","b"] becomes {"0":"a","1":"b"}; a plain value or null becomes an empty map.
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
        // A step below a plain value or a missing key finds null, so a path that leads nowhere
        // yields null and does not throw.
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
        // Nothing lies below a plain value, so there is nothing to remove; going on would turn the
        // value into an empty map and lose it.
        if (value.is_null() && !node.is_array()) {
            return;
        }
        node = AsMap(node);
    }
    // A missing key is created here as null, and is erased again below if it is still null after
    // the call.
    Json& child = node[keys.front()];
    Put(child, keys.subspan(1), std::move(value));
    if (child.is_null()) {
        node.erase(keys.front());
    }
    // An emptied map turns to null, which makes the caller one level up erase it: removing a/b/c
    // from {"a":{"b":{"c":1}}} leaves null for the whole tree.
    if (node.empty()) {
        node = nullptr;
    }
}

Snapshot SnapshotAt(const std::string& tree, const std::string& path) {
    const Keys keys = SplitPath(path);
    return {keys.empty() ? "" : keys.back(), ToText(NodeAt(Json::parse(tree), keys))};
}

struct Listener {
    Keys place;
    DatabaseReference::Listen kind;
    DatabaseReference::OnChange handler;
    std::optional<Json> heard;  // the node as the listener last heard of it
};

std::map<DatabaseReference::ListenerId, Listener>& Listeners() {
    static std::map<DatabaseReference::ListenerId, Listener> listeners;
    return listeners;
}

/// In a later frame, so that no handler runs inside a request, and none after it was removed.
void Tell(DatabaseReference::ListenerId id, Snapshot snapshot) {
    MainThread::Post([id, snapshot = std::move(snapshot)] {
        if (const auto found = Listeners().find(id); found != Listeners().end()) {
            found->second.handler(snapshot);
        }
    });
}

/// The children that are in both and differ.
std::vector<std::pair<std::string, Json>> ChangedChildren(const Json& before, const Json& after) {
    const Json old = AsMap(before);
    const Json now = AsMap(after);
    std::vector<std::pair<std::string, Json>> changed;
    for (const auto& [key, value] : now.items()) {
        if (old.contains(key) && old.at(key) != value) {
            changed.emplace_back(key, value);
        }
    }
    return changed;
}

/// Tells each listener what changed at its node since it last heard.
void Hear(const Json& tree) {
    for (auto& [id, listener] : Listeners()) {
        Json node = NodeAt(tree, listener.place);
        // A listener that has heard nothing yet differs from every node, even a null one, so it
        // always gets past this test.
        if (listener.heard == node) {
            continue;
        }
        if (listener.kind == DatabaseReference::Listen::Value) {
            Tell(id, {listener.place.empty() ? "" : listener.place.back(), ToText(node)});
        } else if (listener.heard) {
            for (const auto& [key, child] : ChangedChildren(*listener.heard, node)) {
                Tell(id, {key, ToText(child)});
            }
        }
        // For a children listener that had heard nothing, this change is only the state that later
        // ones are compared with.
        listener.heard = std::move(node);
    }
}

Snapshot Change(const std::string& path, const DatabaseReference::Update& update) {
    std::string changed;
    Server::Update(treeDocument, [&](const std::string& text) {
        // An abort or unreadable JSON throws before any new text is returned from this edit.
        const std::optional<std::string> json = update(SnapshotAt(text, path));
        if (!json) {
            throw std::runtime_error("The transaction was aborted");
        }
        Json tree = Json::parse(text);
        Put(tree, SplitPath(path), Json::parse(*json));
        return changed = ToText(tree);
    });
    // The tree is parsed again only when somebody listens.
    if (!Listeners().empty()) {
        Hear(Json::parse(changed));
    }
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
    // A list keeps the order of its indices, since sorting them as text would put "10" before "2".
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
    // The change is made to a copy, so calls can be chained and the reference they started from
    // stays as it was.
    DatabaseReference query = *this;
    query.*field = std::move(value);
    return query;
}

DatabaseReference DatabaseReference::OrderByChild(const std::string& child) const {
    return With(&DatabaseReference::orderBy, child);
}

DatabaseReference DatabaseReference::StartAt(double value, const std::string& key) const {
    return With(&DatabaseReference::start, Rank(value, key));
}

DatabaseReference DatabaseReference::EndAt(double value, const std::string& key) const {
    return With(&DatabaseReference::end, Rank(value, key));
}

DatabaseReference DatabaseReference::LimitToFirst(int count) const {
    return With(&DatabaseReference::first, count);
}

DatabaseReference DatabaseReference::LimitToLast(int count) const {
    return With(&DatabaseReference::last, count);
}

Snapshot DatabaseReference::Select(const Snapshot& node) const {
    if (!orderBy && !start && !end && !first && !last) {
        return node;
    }
    using JsonRank = std::pair<Json, std::string>;
    // The map sorts by value, then key. JSON null ranks below numbers, so children without the
    // ordering child come first, and with no ordering at all only the key decides.
    std::map<JsonRank, Json> ranked;
    for (const Snapshot& child : node.Children()) {
        const Json value = Json::parse(child.RawJson());
        const JsonRank rank(orderBy ? NodeAt(value, SplitPath(*orderBy)) : Json(), child.Key());
        ranked.emplace(rank, value);
    }
    // Both bounds are inclusive. With (5,a), (7,b) and (7,c), starting at (7,b) keeps b and c, and
    // ending at (7,b) keeps a and b.
    if (start) {
        ranked.erase(ranked.begin(), ranked.lower_bound({start->first, start->second}));
    }
    if (end) {
        ranked.erase(ranked.upper_bound({end->first, end->second}), ranked.end());
    }
    // The limits count what the bounds left, and a negative one counts as 0. With both set the
    // first applies before the last: of a to e, first 3 leaves a, b, c, and then last 1 leaves c.
    while (first && std::ssize(ranked) > std::max(*first, 0)) {
        ranked.erase(std::prev(ranked.end()));
    }
    while (last && std::ssize(ranked) > std::max(*last, 0)) {
        ranked.erase(ranked.begin());
    }
    // It stays null when no child is left, so the result then does not exist.
    Json selected;
    Keys order;
    for (const auto& [rank, value] : ranked) {
        selected[rank.second] = value;
        order.push_back(rank.second);
    }
    return {node.Key(), ToText(selected), order};
}

Task<Snapshot> DatabaseReference::Get() const {
    // The request holds its own copy of the query, so the reference may be gone by the time it
    // runs.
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

DatabaseReference::ListenerId DatabaseReference::AddListener(Listen kind, OnChange handler) const {
    static ListenerId lastId = 0;
    // Ids count up and are not handed out again, so a message still waiting for a removed listener
    // cannot reach a newer one.
    const ListenerId id = ++lastId;
    // It is registered before the first read, so a change made while that read is under way is not
    // missed.
    Listeners().emplace(id, Listener{SplitPath(path), kind, std::move(handler)});
    // What the node holds now: a value listener hears it, and a children listener compares
    // later changes with it.
    DatabaseReference(path).Get().Then([id](const Task<Snapshot>& read) {
        const auto found = Listeners().find(id);
        // If a change was heard first, this read may be older and is dropped. After a failed read
        // the listener stays without a state until the next change made here.
        if (!read.Succeeded() || found == Listeners().end() || found->second.heard) {
            return;
        }
        found->second.heard = Json::parse(read.Result().RawJson());
        if (found->second.kind == Listen::Value) {
            Tell(id, read.Result());
        }
    });
    return id;
}

void DatabaseReference::RemoveListener(Listen kind, ListenerId listener) const {
    const auto found = Listeners().find(listener);
    // The places are compared as keys, so another spelling of the same path also matches.
    if (found != Listeners().end() && found->second.kind == kind &&
        found->second.place == SplitPath(path)) {
        Listeners().erase(found);
    }
}

}  // namespace platform
