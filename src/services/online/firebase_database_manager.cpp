/*
 * Runs reads and writes of the online database as routines on the one manager object, so that
 * static calls can wait over several frames for a service. The reads differ only in the query they
 * build and meet in `Download`, which refuses at once when offline; uploads make the same test
 * themselves. Reads and uploads then wait for the dependency check before they touch the database.
 * Change listeners use no routine and go straight to the database reference.
 */
#include "services/online/firebase_database_manager.h"

#include "app/network.h"
#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "platform/online/service.h"
#include "services/online/wait_task.h"

REGISTER_COMPONENT(FirebaseDatabaseManager);

using platform::DatabaseReference;
using Listen = DatabaseReference::Listen;

namespace {

using OnRead = FirebaseDatabaseManager::OnRead;
using OnWritten = FirebaseDatabaseManager::OnWritten;

// `type_identity_t` keeps the second argument out of template deduction, so `Value` comes from the
// callback alone. Without it, `Answer(onComplete, nullptr)` would not compile, because `nullptr`
// would suggest another type than the snapshot pointer.
template <class Value>
void Answer(const std::function<void(Value)>& onComplete, std::type_identity_t<Value> value) {
    if (onComplete) onComplete(value);
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle at the first wait.
Routine IEDownloadDatabse(DatabaseReference query, OnRead onComplete) {
    const auto check = platform::CheckDependencies(platform::Service::Database);
    co_await WaitTask(check);
    if (!check.Succeeded()) {
        Log::Info("No available!");
        co_return Answer(onComplete, nullptr);
    }
    const auto read = query.Get();
    co_await WaitTask(read);
    // The pointer leads into the result of `read`, so a callback should copy what it wants to
    // keep.
    Answer(onComplete, read.Succeeded() ? &read.Result() : nullptr);
    Log::Info("Resuft available!");
}

// Turns a write that is already under way into one answer; uploads and deletions share it.
Routine IEAnswerWrite(platform::Task<> write, OnWritten onComplete) {
    co_await WaitTask(write);
    Answer(onComplete, write.Succeeded());
}

Routine IEUploadDatabase(DatabaseReference place, std::string json, OnWritten onComplete) {
    const auto check = platform::CheckDependencies(platform::Service::Database);
    co_await WaitTask(check);
    if (!check.Succeeded()) co_return Answer(onComplete, false);
    co_await IEAnswerWrite(place.SetRawJson(json), onComplete);
}

}  // namespace

void FirebaseDatabaseManager::Wake() {
    // A second manager removes its own node, so that the first stays the instance and the routines
    // running on it go on.
    if (Instance() != Ref(this)) return node->Destroy();
    node->KeepAcrossScenes();
}

bool FirebaseDatabaseManager::CanActive() { return Network::InternetAccess(); }

DatabaseReference FirebaseDatabaseManager::Query(const std::string& path) {
    return DatabaseReference(path);
}

void FirebaseDatabaseManager::DownloadDatabase(const std::string& path, OnRead onComplete) {
    Download(Query(path), std::move(onComplete));
}

void FirebaseDatabaseManager::DownloadDatabaseQueryRank(const std::string& path,
                                                        const std::string& property, int limited,
                                                        OnRead onComplete) {
    // The order is ascending, so the highest values stand last. Of 10, 20 and 30 with a limit of
    // 2, this gives 20 and 30, in that order.
    Download(Query(path).OrderByChild(property).LimitToLast(limited), std::move(onComplete));
}

void FirebaseDatabaseManager::DownloadDatabaseQueryRankStartAt(const std::string& path,
                                                               double score, const std::string& key,
                                                               const std::string& property,
                                                               int limited, OnRead onComplete) {
    // `key` decides among children with an equal score. Of 10, 20, 30 and 40, starting at 20 with
    // a limit of 2 gives 20 and 30: the limit counts up from the start.
    Download(Query(path).OrderByChild(property).StartAt(score, key).LimitToFirst(limited),
             std::move(onComplete));
}

void FirebaseDatabaseManager::DownloadDatabaseQueryRankEndAt(const std::string& path, double score,
                                                             const std::string& key,
                                                             const std::string& property,
                                                             int limited, OnRead onComplete) {
    // Here the limit counts back from the end, to keep the children nearest to it. Of 10, 20, 30
    // and 40, ending at 30 with a limit of 2 gives 20 and 30; `LimitToFirst` would give 10 and 20.
    Download(Query(path).OrderByChild(property).EndAt(score, key).LimitToLast(limited),
             std::move(onComplete));
}

void FirebaseDatabaseManager::UploadDatabase(const std::string& path, const std::string& jsonValue,
                                             OnWritten onComplete) {
    if (!CanActive()) return Answer(onComplete, false);
    Begin(IEUploadDatabase(Query(path), jsonValue, std::move(onComplete)));
}

void FirebaseDatabaseManager::DeleteDatabase(const std::string& path, OnWritten onComplete) {
    // The removal is requested right here, and the routine only waits for its outcome.
    Begin(IEAnswerWrite(Query(path).Remove(), std::move(onComplete)));
}

FirebaseDatabaseManager::Listener FirebaseDatabaseManager::AddEventOnChangeValue(
    const std::string& path, OnChange handler) {
    return Query(path).AddListener(Listen::Value, std::move(handler));
}

// Needs the path and the id of the matching add call. Value and child listeners are removed under
// different kinds, so the two remove functions cannot stand in for each other.
void FirebaseDatabaseManager::RemoveEventOnChangeValue(const std::string& path, Listener handler) {
    Query(path).RemoveListener(Listen::Value, handler);
}

FirebaseDatabaseManager::Listener FirebaseDatabaseManager::AddEventOnChangeChild(
    const std::string& path, OnChange handler) {
    return Query(path).AddListener(Listen::Children, std::move(handler));
}

void FirebaseDatabaseManager::RemoveEventOnChangeChild(const std::string& path, Listener handler) {
    Query(path).RemoveListener(Listen::Children, handler);
}

void FirebaseDatabaseManager::Download(const DatabaseReference& query, OnRead onComplete) {
    if (!CanActive()) return Answer(onComplete, nullptr);
    Begin(IEDownloadDatabse(query, std::move(onComplete)));
}

void FirebaseDatabaseManager::Begin(Routine call) {
    if (const auto manager = Instance()) manager->Run(std::move(call));
}
