#pragma once

#include <functional>
#include <string>

#include "app/json_parse.h"
#include "app/singleton.h"
#include "platform/online/database.h"

/// Reads and writes the online database. Each call answers once, in a later frame, or at once
/// when the device is offline; nothing is tried again. Callbacks may be empty.
class FirebaseDatabaseManager : public Singleton<FirebaseDatabaseManager> {
public:
    /// Null when the read failed. An empty place gives a snapshot that does not exist.
    using OnRead = std::function<void(const platform::Snapshot*)>;
    using OnWritten = std::function<void(bool stored)>;
    using OnChange = platform::DatabaseReference::OnChange;
    using Listener = platform::DatabaseReference::ListenerId;

    static bool CanActive();
    static platform::DatabaseReference Query(const std::string& path);

    static void DownloadDatabase(const std::string& path, OnRead onComplete);
    /// The children with the highest `property`, lowest first.
    static void DownloadDatabaseQueryRank(const std::string& path, const std::string& property,
                                          int limited, OnRead onComplete);
    /// The `limited` children that rank from (`score`, `key`) up, by `property`.
    static void DownloadDatabaseQueryRankStartAt(const std::string& path, double score,
                                                 const std::string& key,
                                                 const std::string& property, int limited,
                                                 OnRead onComplete);
    /// The `limited` children that rank up to (`score`, `key`), by `property`.
    static void DownloadDatabaseQueryRankEndAt(const std::string& path, double score,
                                               const std::string& key, const std::string& property,
                                               int limited, OnRead onComplete);

    static void UploadDatabase(const std::string& path, const std::string& jsonValue,
                               OnWritten onComplete = {});
    /// For any record that `JsonParse` can write.
    template <class Record>
    static void UploadDatabaseObj(const std::string& path, const Record& obj,
                                  OnWritten onComplete = {}) {
        UploadDatabase(path, JsonParse::ToJson(obj), std::move(onComplete));
    }
    static void DeleteDatabase(const std::string& path, OnWritten onComplete = {});

    // The handlers are called on the main thread, when this process has changed the place.

    /// Hears the value at the path now, and again after each change.
    static Listener AddEventOnChangeValue(const std::string& path, OnChange handler);
    static void RemoveEventOnChangeValue(const std::string& path, Listener handler);
    /// Hears each child of the path whose value changes.
    static Listener AddEventOnChangeChild(const std::string& path, OnChange handler);
    static void RemoveEventOnChangeChild(const std::string& path, Listener handler);

    void Wake() override;

private:
    static void Download(const platform::DatabaseReference& query, OnRead onComplete);
    static void Begin(Routine call);
};
