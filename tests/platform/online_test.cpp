#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/core/main_thread.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/online/auth.h"
#include "platform/online/database.h"
#include "platform/online/games_platform.h"
#include "platform/online/server.h"
#include "platform/online/service.h"
#include "platform/online/web_time.h"
#include "platform/storage/sqlite.h"
#include "platform/system/links.h"
#include "platform/system/regions.h"

using namespace platform;
using testing::ElementsAre;

namespace {

template <class T>
Task<T> Await(Task<T> task) {
    EXPECT_FALSE(task.IsCompleted()) << "answered inside the call";
    MainThread::Drain();
    return task;
}

/// Frame after frame, for a request that may have to wait its turn.
template <class T>
Task<T> Settled(Task<T> task) {
    while (!task.IsCompleted()) MainThread::Drain();
    return task;
}

Snapshot Read(const std::string& path) { return Await(DatabaseReference(path).Get()).Result(); }

bool Write(const std::string& path, const std::string& json) {
    return Await(DatabaseReference(path).SetRawJson(json)).Succeeded();
}

std::vector<std::string> KeysOf(const DatabaseReference& query) {
    std::vector<std::string> keys;
    for (const Snapshot& child : Await(query.Get()).Result().Children()) {
        keys.push_back(child.Key());
    }
    return keys;
}

Credential PlayerCredential() {
    Await(GamesPlatform::SignIn());
    return Auth::GamesCredential(Await(GamesPlatform::RequestAuthorisationCode()).Result());
}

}  // namespace

TEST(Database, IsOneTree) {
    EXPECT_FALSE(Read("/users/a").Exists());
    ASSERT_TRUE(Write("/users/a", R"({"profile":{"date":"-86"},"list":[4,5],"none":[]})"));
    EXPECT_EQ(Read("users/a/profile/date").RawJson(), R"("-86")");
    EXPECT_EQ(Read("users/a/profile/date").Value(), "-86");
    EXPECT_EQ(Read("users/a/list/1").Value(), "5");
    EXPECT_EQ(Read("users/a/none").RawJson(), "[]");

    EXPECT_FALSE(Write("users/a", "{broken"));
    ASSERT_TRUE(Write("users/a", R"({"level":2})"));
    ASSERT_TRUE(Write("../'; DROP TABLE documents; --", "1"));
    EXPECT_EQ(Read("users").RawJson(), R"({"a":{"level":2}})");
    Await(DatabaseReference("users/a").Remove());
    EXPECT_FALSE(Read("users").Exists());
}

TEST(Database, RanksChildrenByValueThenKey) {
    Write("room",
          R"({"d":{"score":9},"b":{"score":10},"a":{"score":10},"c":{"score":100},"e":{}})");
    const auto ranking = DatabaseReference("room").OrderByChild("score");
    EXPECT_THAT(KeysOf(ranking), ElementsAre("e", "d", "a", "b", "c"));
    EXPECT_THAT(KeysOf(ranking.LimitToLast(2)), ElementsAre("b", "c"));
}

TEST(Database, TransactionsHoldAcrossProcesses) {
    const auto file =
        std::filesystem::temp_directory_path() / fmt::format("aviarel-{}.db", getpid());
    Server::UseFile(file);
    const DatabaseReference counter("counter");
    const pid_t other = fork();
    for (int count = 0; count < 10; ++count) {
        Settled(counter.RunTransaction([](const Snapshot& now) {
            return std::to_string(now.Exists() ? std::stoi(now.Value()) + 1 : 1);
        }));
    }
    if (other == 0) {
        _exit(0);
    }
    waitpid(other, nullptr, 0);
    EXPECT_FALSE(Await(counter.RunTransaction([](auto&) { return std::nullopt; })).Succeeded());
    EXPECT_EQ(Read("counter").Value(), "20");
    std::filesystem::remove(file);
}

TEST(Database, AFileHeldByAnotherProcessHoldsNoFrame) {
    const auto file =
        std::filesystem::temp_directory_path() / fmt::format("aviarel-held-{}.db", getpid());
    Server::UseFile(file);
    ASSERT_TRUE(Write("a", "1"));
    Sqlite other(file);
    other.Run("BEGIN EXCLUSIVE");
    const auto read = DatabaseReference("a").Get();
    const auto write = DatabaseReference("b").SetRawJson("2");
    MainThread::Drain();
    EXPECT_FALSE(read.IsCompleted() || write.IsCompleted()) << "the frame waited for the file";
    other.Run("COMMIT");
    EXPECT_EQ(Settled(read).Result().Value(), "1");
    EXPECT_TRUE(Settled(write).Succeeded());
    std::filesystem::remove(file);
}

TEST(Auth, APlayerGetsTheLinkedAccountBack) {
    const Task<User> anonymous = Auth::SignInAnonymously();
    Auth::SetStateListener([&] { EXPECT_FALSE(anonymous.IsCompleted()); });
    const std::string id = Await(anonymous).Result().id;
    Auth::SetStateListener(nullptr);

    const Credential credential = PlayerCredential();
    EXPECT_FALSE(Await(Auth::Link(credential)).Result().IsAnonymous());
    Auth::SignOut();
    EXPECT_FALSE(Await(Auth::SignIn(credential)).Succeeded()) << "a code serves once";
    EXPECT_EQ(Await(Auth::SignIn(PlayerCredential())).Result().id, id);

    Auth::SignOut();
    Await(Auth::SignInAnonymously());
    EXPECT_FALSE(Await(Auth::Link(PlayerCredential())).Succeeded());
    EXPECT_TRUE(Auth::CurrentUser()->IsAnonymous());
}

TEST(Services, MisbehaveOnRequest) {
    Clock::UseVirtualTime();
    WebTime::Set(DateTime(2026, 3, 3, 12, 0, 0, DateKind::Utc));
    EXPECT_EQ(Await(WebTime::RequestDateHeader()).Result(), "Tue, 03 Mar 2026 12:00:00 GMT");

    SetServiceMode(Service::Database, ServiceMode::Offline);
    EXPECT_FALSE(Device().internetReachable);
    EXPECT_EQ(Await(Auth::SignInAnonymously()).Status(), TaskStatus::Faulted);

    SetServiceMode(Service::Database, ServiceMode::Hang);
    SetServiceMode(Service::Time, ServiceMode::Hang);
    const auto read = DatabaseReference("a").Get();
    const auto time = WebTime::RequestDateHeader();
    Clock::Advance(5);
    EXPECT_EQ(Await(time).Status(), TaskStatus::Faulted);
    SetServiceMode(Service::Database, ServiceMode::Ok);
    EXPECT_TRUE(Await(read).Succeeded());
}

TEST(System, FindsRegionsAndOpensOnlyRealLinks) {
    Device().locale = "fr_NE";
    EXPECT_EQ(Regions::CodeOf(Regions::Current().englishName), "NE");
    EXPECT_EQ(Regions::CodeOf(""), "");

    Links::Open("--help");
    Links::Open("mailto:a@example.org?subject=" + Links::Escape("é & b"));
    EXPECT_THAT(Links::Opened(), ElementsAre("mailto:a@example.org?subject=%C3%A9%20%26%20b"));
}
