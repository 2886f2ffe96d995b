/*
 * Exercises the database, sign-in, games platform and time services through the tasks that their
 * requests return. Answers arrive while the main thread's queue is drained, so Await drains once
 * and Settled drains until the task is complete. Database and accounts share one server state,
 * which is why a test can look into the stored logins. Tests about several processes first point
 * the server at a file of their own, then open that file through a second connection or a fork.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <map>

#include "engine/core/log.h"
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
using testing::IsEmpty;

namespace {

// Takes a request that has not been drained since it was made: a task already complete fails the
// test, even if its result is right. One drain has to be enough, so a request that may find the
// file busy goes through Settled instead.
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

// Answers false when the server refuses the write, as it does for text that is not valid JSON.
bool Write(const std::string& path, const std::string& json) {
    return Await(DatabaseReference(path).SetRawJson(json)).Succeeded();
}

// Keeps the order in which the query ranks the children, so the tests check the ranking as well as
// the selection.
std::vector<std::string> KeysOf(const DatabaseReference& query) {
    std::vector<std::string> keys;
    for (const Snapshot& child : Await(query.Get()).Result().Children()) {
        keys.push_back(child.Key());
    }
    return keys;
}

// The games sign-in comes first, then the request for a code. A code serves for one sign-in or
// link, so each use needs a new credential from here.
Credential PlayerCredential() {
    Await(GamesPlatform::SignIn());
    return Auth::GamesCredential(Await(GamesPlatform::RequestAuthorisationCode()).Result());
}

}  // namespace

TEST(Database, IsOneTree) {
    // Holds only on an empty database; the test does not clear one first.
    EXPECT_FALSE(Read("/users/a").Exists());
    ASSERT_TRUE(Write("/users/a", R"({"profile":{"date":"-86"},"list":[4,5],"none":[]})"));
    // RawJson keeps the quotes of a string, where Value gives the bare text. The path also works
    // without the leading slash it was written with.
    EXPECT_EQ(Read("users/a/profile/date").RawJson(), R"("-86")");
    EXPECT_EQ(Read("users/a/profile/date").Value(), "-86");
    // List entries are children named by their index from zero, so 1 is the second.
    EXPECT_EQ(Read("users/a/list/1").Value(), "5");
    EXPECT_EQ(Read("users/a/none").RawJson(), "[]");

    EXPECT_FALSE(Write("users/a", "{broken"));
    // A write replaces everything below its path: profile, list and none are gone in the check
    // that follows.
    ASSERT_TRUE(Write("users/a", R"({"level":2})"));
    // Quotes, dots and SQL words in a path are plain text. They must neither end a statement nor
    // climb to another place, so users reads back unchanged.
    ASSERT_TRUE(Write("../'; DROP TABLE documents; --", "1"));
    EXPECT_EQ(Read("users").RawJson(), R"({"a":{"level":2}})");
    // A parent exists only through its children, so removing the last one removes users too.
    Await(DatabaseReference("users/a").Remove());
    EXPECT_FALSE(Read("users").Exists());
}

TEST(Database, RanksChildrenByValueThenKey) {
    Write("room",
          R"({"d":{"score":9},"b":{"score":10},"a":{"score":10},"c":{"score":100},"e":{}})");
    const auto ranking = DatabaseReference("room").OrderByChild("score");
    // A child without a score comes first. Scores compare as numbers, since as text 10 and 100
    // would come before 9, and the tie at 10 is settled by key.
    EXPECT_THAT(KeysOf(ranking), ElementsAre("e", "d", "a", "b", "c"));
    // The limit takes the two from the top end but still lists them in ascending order.
    EXPECT_THAT(KeysOf(ranking.LimitToLast(2)), ElementsAre("b", "c"));
}

TEST(Database, RanksFromOrUpToAChild) {
    Write("room", R"({"d":{"score":9},"b":{"score":10},"a":{"score":10},"c":{"score":100}})");
    const auto ranking = DatabaseReference("room").OrderByChild("score");
    // Both bounds are inclusive and use the key to split equal values. In the order d 9, a 10, b
    // 10, c 100, a start at (10, b) leaves out a, while a start at 9.5 with an empty key takes it
    // in. A limit of zero gives no children, not all of them.
    const std::pair<DatabaseReference, std::vector<std::string>> cases[] = {
        {ranking.StartAt(10, "b").LimitToFirst(2), {"b", "c"}},
        {ranking.StartAt(9.5, "").LimitToFirst(9), {"a", "b", "c"}},
        {ranking.EndAt(10, "a").LimitToLast(2), {"d", "a"}},
        {ranking.EndAt(10, "b").LimitToLast(0), {}},
        {ranking.StartAt(9, "d").EndAt(10, "b"), {"d", "a", "b"}},
    };
    for (const auto& [query, keys] : cases) {
        EXPECT_EQ(KeysOf(query), keys);
    }
}

TEST(Database, ListenersHearWhatChangesAtTheirPlace) {
    Write("room", R"({"a":1,"b":2})");
    std::vector<std::string> heard;
    const auto note = [&](const Snapshot& snapshot) {
        heard.push_back(snapshot.Key() + "=" + snapshot.RawJson());
    };
    const DatabaseReference room("room");
    const auto value =
        DatabaseReference("room/a").AddListener(DatabaseReference::Listen::Value, note);
    const auto children = room.AddListener(DatabaseReference::Listen::Children, note);
    // Drained twice, so that a report from the children listener would show up even if it came a
    // round later.
    MainThread::Drain();
    MainThread::Drain();
    EXPECT_THAT(heard, ElementsAre("a=1")) << "a value is heard at once, children only change";

    heard.clear();
    Write("room/a", "3");
    Write("room/b", "2");  // no change
    Write("room/c", "4");  // a child that comes
    Write("other", "5");
    MainThread::Drain();
    // One write to room/a reaches both listeners: as the value at its own place and as a changed
    // child of room. The children listener passes on the child's snapshot, so both entries read
    // the same.
    EXPECT_THAT(heard, ElementsAre("a=3", "a=3"));

    heard.clear();
    // A listener is removed only by its id together with the kind and the place it was added with.
    // The first two calls each get one of these wrong and must change nothing.
    room.RemoveListener(DatabaseReference::Listen::Value, children);  // not the way it listens
    DatabaseReference("room/b").RemoveListener(DatabaseReference::Listen::Children, children);
    DatabaseReference("room/a").RemoveListener(DatabaseReference::Listen::Value, value);
    Write("room/a", "8");
    MainThread::Drain();
    EXPECT_THAT(heard, ElementsAre("a=8")) << "only the one removed rightly stops";

    heard.clear();
    Await(room.Remove());
    Write("room", R"({"b":6})");
    MainThread::Drain();
    EXPECT_THAT(heard, IsEmpty()) << "children that come or go do not change";
    // The drain inside Write completes the write, but the news for listeners is still on its way.
    // Removing the listener now must stop news that is already due.
    Write("room/b", "7");
    room.RemoveListener(DatabaseReference::Listen::Children, children);
    MainThread::Drain();
    EXPECT_THAT(heard, IsEmpty()) << "removed before its news came";
}

TEST(Database, TransactionsHoldAcrossProcesses) {
    // The process id keeps test runs at the same time apart. The name is made before the fork, so
    // parent and child share one file.
    const auto file =
        std::filesystem::temp_directory_path() / fmt::format("aviarel-{}.db", getpid());
    Server::UseFile(file);
    const DatabaseReference counter("counter");
    const pid_t other = fork();
    // Parent and child both run this loop, ten rounds each, so the counter reaches 20 only if no
    // increment is lost. Either may find the file held by the other, hence Settled.
    for (int count = 0; count < 10; ++count) {
        Settled(counter.RunTransaction([](const Snapshot& now) {
            return std::to_string(now.Exists() ? std::stoi(now.Value()) + 1 : 1);
        }));
    }
    if (other == 0) {
        // Leaves without running exit handlers or the remaining tests a second time in the child.
        _exit(0);
    }
    // The total is read only after the child has finished its share.
    waitpid(other, nullptr, 0);
    // Returning no value calls the transaction off: it counts as failed and leaves the counter as
    // it was.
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
    // An exclusive transaction shuts out readers as well as writers, so both requests below have
    // to wait.
    other.Run("BEGIN EXCLUSIVE");
    const auto read = DatabaseReference("a").Get();
    const auto write = DatabaseReference("b").SetRawJson("2");
    MainThread::Drain();
    EXPECT_FALSE(read.IsCompleted() || write.IsCompleted()) << "the frame waited for the file";
    other.Run("COMMIT");
    // The release does not complete the requests by itself; they are tried again in later frames.
    EXPECT_EQ(Settled(read).Result().Value(), "1");
    EXPECT_TRUE(Settled(write).Succeeded());
    std::filesystem::remove(file);
}

TEST(Database, ADamagedFileIsSetAsideForAFreshOne) {
    const auto file =
        std::filesystem::temp_directory_path() / fmt::format("aviarel-damaged-{}.db", getpid());
    Server::UseFile(file);
    // The long value makes the file much larger than the 5000 bytes left below, so the cut takes
    // away data in use.
    ASSERT_TRUE(Write("a", '"' + std::string(20000, 'x') + '"'));
    std::filesystem::resize_file(file, 5000);  // as by another process, while in use
    std::string warnings;
    Log::SetSink([&](LogLevel, const std::string& text) { warnings += text; });
    EXPECT_TRUE(Write("b", "2"));
    // The sink refers to the local string, so it must be gone before the test ends.
    Log::SetSink({});
    EXPECT_THAT(warnings, testing::HasSubstr("damaged"));
    EXPECT_EQ(Read("b").Value(), "2");
    const auto aside = std::filesystem::temp_directory_path() /
                       fmt::format("aviarel-damaged-{}.damaged-1.db", getpid());
    EXPECT_TRUE(std::filesystem::exists(aside));
    std::filesystem::remove(file);
    std::filesystem::remove(aside);
}

/// A file of the test's own, and where `SetAsideDamaged` would move it first.
struct SharedFile {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("aviarel-shared-{}.db", getpid());
    const std::filesystem::path aside = std::filesystem::temp_directory_path() /
                                        fmt::format("aviarel-shared-{}.damaged-1.db", getpid());

    /// As another install does that finds the file damaged: a fresh one takes its place.
    void SetAside() const {
        // Moves the file away before opening the path again, so that SQLite creates a new database
        // there. The connection is a temporary and closes at the end of its statement.
        SetAsideDamaged(path);
        Sqlite(path).Run("CREATE TABLE IF NOT EXISTS documents (name TEXT PRIMARY KEY, json TEXT)");
    }

    // Removing a file that is not there is no error, so a test need not have used both paths.
    ~SharedFile() {
        std::filesystem::remove(path);
        std::filesystem::remove(aside);
    }
};

TEST(Database, AConnectionTellsWhetherItsPathStillNamesItsFile) {
    const SharedFile shared;
    // Declared after the shared file, so the connection closes before the files are removed.
    Sqlite held(shared.path);
    held.Run("CREATE TABLE kept (value)");
    EXPECT_TRUE(held.IsAtItsPath());
    // SQLite refuses a write that begins in a moved file, but not one that was under way.
    held.Transaction([&] {
        // The insert comes before the rename, so that the transaction is already writing when its
        // file moves away.
        held.Run("INSERT INTO kept VALUES (1)");
        std::filesystem::rename(shared.path, shared.aside);
    });
    EXPECT_FALSE(held.IsAtItsPath()) << "with no file at the path";
    // The new database has the same path and the same table, so only the identity of the file
    // tells the two apart.
    Sqlite(shared.path).Run("CREATE TABLE kept (value)");
    EXPECT_FALSE(held.IsAtItsPath()) << "with another file at the path";
    EXPECT_TRUE(Sqlite(shared.path).IsAtItsPath());
    // A database in memory has no file to lose and counts as being in its place.
    EXPECT_TRUE(Sqlite(":memory:").IsAtItsPath());
}

TEST(Database, AWriteGoesToTheFileThatTookTheSetAsideOnesPlace) {
    const SharedFile shared;
    Server::UseFile(shared.path);
    ASSERT_TRUE(Write("a", "1"));
    int changes = 0;
    // The first call swaps the file while the update is under way. The result would land in the
    // file set aside, so the server runs the change again on the new one. A change function must
    // therefore bear being called more than once.
    Server::Update("b", [&](const std::string&) {
        // Only the first call swaps the file; otherwise each new attempt would lose its file
        // again.
        if (++changes == 1) shared.SetAside();
        return "2";
    });
    EXPECT_EQ(changes, 2);
    // Just one row: the value of a stayed behind in the old file.
    EXPECT_EQ(Sqlite(shared.path).Run("SELECT json FROM documents"),
              std::vector<Sqlite::Row>{{"2"}});
    EXPECT_EQ(Read("a").Value(), "") << "read from the file set aside";
}

TEST(Database, OnlyTheFileFoundDamagedIsSetAside) {
    const SharedFile shared;
    Sqlite(shared.path).Run("CREATE TABLE kept (value)");
    const FileIdentity damaged = *FileIdentity::At(shared.path);
    shared.SetAside();
    const FileIdentity fresh = *FileIdentity::At(shared.path);
    EXPECT_NE(fresh, damaged);
    // The path now names another file than the one found damaged, so nothing is moved and no new
    // path comes back.
    EXPECT_EQ(SetAsideDamaged(shared.path, damaged), std::nullopt);
    EXPECT_EQ(FileIdentity::At(shared.path), fresh) << "the fresh file stays where it is";
    // Frees the first name for a file set aside, which the next call is expected to use.
    std::filesystem::remove(shared.aside);
    EXPECT_EQ(SetAsideDamaged(shared.path, fresh), shared.aside);
    EXPECT_EQ(FileIdentity::At(shared.aside), fresh);
}

TEST(Auth, APlayerGetsTheLinkedAccountBack) {
    const Task<User> anonymous = Auth::SignInAnonymously();
    // The listener must hear of the new user before the task completes. Setting it after the
    // request is early enough, because the answer waits for the drain.
    Auth::SetStateListener([&] { EXPECT_FALSE(anonymous.IsCompleted()); });
    const std::string id = Await(anonymous).Result().id;
    Auth::SetStateListener(nullptr);

    const Credential credential = PlayerCredential();
    EXPECT_FALSE(Await(Auth::Link(credential)).Result().IsAnonymous());
    Auth::SignOut();
    EXPECT_FALSE(Await(Auth::SignIn(credential)).Succeeded()) << "a code serves once";
    // A new code for the same player leads to the account linked above, not to a new one.
    EXPECT_EQ(Await(Auth::SignIn(PlayerCredential())).Result().id, id);

    Auth::SignOut();
    Await(Auth::SignInAnonymously());
    // The player already belongs to the first account, so this one cannot take the link and stays
    // anonymous.
    EXPECT_FALSE(Await(Auth::Link(PlayerCredential())).Succeeded());
    EXPECT_TRUE(Auth::CurrentUser()->IsAnonymous());
}

TEST(Auth, AnEmailSignsInOnlyToItsAccountAndOnlyWithItsPassword) {
    const std::string id = Await(Auth::SignInAnonymously()).Result().id;
    const Credential ann = Auth::EmailCredential("ann@example.org", "secret-1");
    EXPECT_TRUE(Await(Auth::Link(ann)).Result().HasProvider(Auth::emailProviderId));
    // The stored logins must not contain the password as it was typed.
    EXPECT_EQ(Server::Read("logins").find("secret-1"), std::string::npos);

    Auth::SignOut();
    // The refusals come first, while nobody is signed in, so each must leave it that way. The
    // right credential comes last and leaves its user signed in for the checks after the loop.
    const std::pair<Credential, bool> cases[] = {
        {Auth::EmailCredential("ann@example.org", "secret-2"), false},
        {Auth::EmailCredential("bob@example.org", "secret-1"), false},
        {Auth::EmailCredential("ann@example.org", ""), false},
        {ann, true},
    };
    for (const auto& [credential, signsIn] : cases) {
        const Task<User> signIn = Await(Auth::SignIn(credential));
        EXPECT_EQ(signIn.Succeeded(), signsIn) << credential.email << " " << credential.password;
        EXPECT_EQ(Auth::CurrentUser().has_value(), signsIn);
    }
    EXPECT_EQ(Auth::CurrentUser()->id, id);
    EXPECT_TRUE(Await(Auth::Link(ann)).Succeeded()) << "linked already";

    Auth::SignOut();
    Await(Auth::SignInAnonymously());
    // Refused for three reasons: the address belongs to another account, the password has only
    // five characters, and the last address has no @ sign.
    for (const auto& credential : {ann, Auth::EmailCredential("bob@example.org", "short"),
                                   Auth::EmailCredential("bob.example.org", "secret-1")}) {
        EXPECT_FALSE(Await(Auth::Link(credential)).Succeeded()) << credential.email;
    }
}

namespace {

// One password in two Unicode forms: each accented letter as one code point, or as a letter and a
// combining mark.
const std::string composed = "cr\u00e8me-br\u00fbl\u00e9e";
const std::string decomposed = "cre\u0300me-bru\u0302le\u0301e";

/// Links the credential to a new account.
Task<User> LinkToNewAccount(const Credential& credential) {
    // Leaves the account of an earlier call before making the next. The new one stays signed in,
    // so callers sign out before they try a credential.
    Auth::SignOut();
    Await(Auth::SignInAnonymously());
    return Await(Auth::Link(credential));
}

}  // namespace

TEST(Auth, AnAddressSignsInWhateverTheCaseOfItsLetters) {
    // The last two rows need more than lower case: an accent typed as a separate mark must match
    // the single letter, and the sharp s must match SS.
    const std::pair<std::string, std::string> linkedAndTyped[] = {
        {"ann@example.org", "ANN@example.org"},
        {"Bob@Example.org", "bob@example.ORG"},
        {"\u00e9lodie@example.fr", "E\u0301LODIE@example.fr"},
        {"stra\u00dfe@example.de", "STRASSE@example.de"},
    };
    for (const auto& [linked, typed] : linkedAndTyped) {
        const Task<User> account = LinkToNewAccount(Auth::EmailCredential(linked, "secret-1"));
        ASSERT_TRUE(account.Succeeded()) << linked;
        Auth::SignOut();
        const Task<User> signIn = Await(Auth::SignIn(Auth::EmailCredential(typed, "secret-1")));
        ASSERT_TRUE(signIn.Succeeded()) << typed;
        EXPECT_EQ(signIn.Result().id, account.Result().id) << typed;
        EXPECT_EQ(signIn.Result().displayName, linked) << "as linked";
        EXPECT_FALSE(Await(Auth::SignIn(Auth::EmailCredential(typed, "secret-2"))).Succeeded());
    }

    const Credential ann = Auth::EmailCredential("ANN@EXAMPLE.ORG", "secret-1");
    EXPECT_FALSE(Await(Auth::Link(ann)).Succeeded()) << "the address has an account";
    Await(Auth::SignIn(ann));
    const Task<User> again = Await(Auth::Link(ann));
    ASSERT_TRUE(again.Succeeded()) << "linked already";
    // Linking the same address again must not list the provider twice, nor replace the name by the
    // new spelling.
    EXPECT_THAT(again.Result().providerIds, ElementsAre(Auth::emailProviderId));
    EXPECT_EQ(again.Result().displayName, "ann@example.org");
}

TEST(Auth, APasswordSignsInWhateverItsUnicodeForm) {
    struct Case {
        std::string linked;
        std::string typed;
        bool signsIn;
    };
    // Ligatures and full-width digits match their plain letters and digits, but accents and case
    // still count.
    const Case cases[] = {
        {composed, decomposed, true},
        {decomposed, composed, true},
        {"\ufb01sh-and-chips", "fish-and-chips", true},
        {"\uff11\uff12\uff13\uff14\uff15\uff16", "123456", true},
        {composed, "creme-brulee", false},
        {composed, "CR\u00c8ME-BR\u00dbL\u00c9E", false},
        // Bytes that are not UTF-8 are taken as they are, and no stand-in for them matches.
        {"secret-\xff\xfe", "secret-\xff\xfe", true},
        {"secret-\xff\xfe", "secret-\ufffd\ufffd", false},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& row = cases[index];
        // Each row gets its own address, as an address can be linked to one account only.
        const std::string email = fmt::format("player{}@example.org", index);
        const Task<User> account = LinkToNewAccount(Auth::EmailCredential(email, row.linked));
        ASSERT_TRUE(account.Succeeded()) << index;
        Auth::SignOut();
        const Task<User> signIn = Await(Auth::SignIn(Auth::EmailCredential(email, row.typed)));
        EXPECT_EQ(signIn.Succeeded() && signIn.Result().id == account.Result().id, row.signsIn)
            << index;
    }
    // Looks for both forms, since either the typed or the normalised text could have been stored.
    const std::string logins = Server::Read("logins");
    for (const std::string& password : {composed, decomposed, std::string("123456")}) {
        EXPECT_EQ(logins.find(password), std::string::npos);
    }
}

TEST(Auth, ALoginLinkedBeforeStillSignsIn) {
    // Linked before passwords were normalised and addresses matched whatever their case: the first
    // has `decomposed` as its password, hashed as it was typed, the second "secret-1".
    Server::Update("logins", [](const std::string&) {
        return R"([
            {"providerId": "password", "name": "ann@example.org", "userId": "first",
             "passwordHash": "AAEPJbUZCsqDNUmVMP3UI48Tf+OIcQYeenfxSMxE0FE/R2oSy4RK3vlnXw2Pvkfr"},
            {"providerId": "password", "name": "Ann@example.org", "userId": "second",
             "passwordHash": "EBEPJoFHBkdZDSmySK0pA97Bd8l5hfKzZN3YKcDNfCHIKvkgVfYxCxqD4c6Oj2gC"}
        ])";
    });

    struct Try {
        std::string email;
        std::string password;
        std::string account;  // none for a refusal
    };
    // The tries depend on their order, as a sign-in can change the stored hash. The two addresses
    // differ only in case, so an exact match must pick its own record: the last try gives the
    // other account's password and is refused.
    const Try tries[] = {
        {"ann@example.org", "creme-brulee", ""},
        {"ann@example.org", decomposed, "first"},
        // The hash has been made anew, from the normalised form.
        {"ANN@example.org", composed, "first"},
        {"ann@example.org", decomposed, "first"},
        {"Ann@example.org", "secret-1", "second"},
        {"Ann@example.org", composed, ""},
    };
    for (const auto& [email, password, account] : tries) {
        Auth::SignOut();
        const Task<User> signIn = Await(Auth::SignIn(Auth::EmailCredential(email, password)));
        EXPECT_EQ(signIn.Succeeded() ? signIn.Result().id : "", account)
            << email << " " << password;
    }
}

TEST(Auth, TheShortestPasswordIsMeasuredInTheFormThatIsHashed) {
    // The limit fits six bytes of UTF-8 in the composed form. Two accented letters and an a take 2
    // + 2 + 1 = 5 and are refused, though typed with separate marks they take 7. Three accented
    // letters take 6 and pass.
    const std::pair<std::string, bool> passwords[] = {
        {"abcde", false},
        {"abcdef", true},
        {"\u00e9\u00e9a", false},
        {"e\u0301e\u0301a", false},
        {"\u00e9\u00e9\u00e9", true},
        {"e\u0301e\u0301e\u0301", true},
    };
    for (std::size_t index = 0; index < std::size(passwords); ++index) {
        const auto& [password, linkable] = passwords[index];
        const std::string email = fmt::format("player{}@example.org", index);
        EXPECT_EQ(LinkToNewAccount(Auth::EmailCredential(email, password)).Succeeded(), linkable)
            << index;
    }
}

TEST(Auth, AnUnlinkedWayInNoLongerOpensTheAccount) {
    Await(Auth::SignInAnonymously());
    const Credential ann = Auth::EmailCredential("ann@example.org", "secret-1");
    Await(Auth::Link(ann));
    // The second way in keeps the account reachable once the email is unlinked.
    Await(Auth::Link(PlayerCredential()));

    const Task<User> unlinked = Await(Auth::Unlink(Auth::emailProviderId));
    EXPECT_THAT(unlinked.Result().providerIds, ElementsAre(Auth::gamesProviderId));
    // A provider that is no longer linked cannot be unlinked again.
    EXPECT_FALSE(Await(Auth::Unlink(Auth::emailProviderId)).Succeeded());
    Auth::SignOut();
    EXPECT_FALSE(Await(Auth::SignIn(ann)).Succeeded());
    EXPECT_FALSE(Await(Auth::Unlink(Auth::gamesProviderId)).Succeeded()) << "nobody signed in";
}

TEST(Auth, ASignInThatWaitsItsTurnRedeemsItsCodeOnce) {
    const SharedFile shared;
    Server::UseFile(shared.path);
    ASSERT_TRUE(Write("a", "1"));
    Sqlite reader(shared.path);
    // BEGIN alone takes no lock in SQLite; the SELECT that follows does, and keeps it until the
    // COMMIT.
    reader.Run("BEGIN");
    reader.Run("SELECT * FROM documents");  // while it reads, no other install may commit
    const Task<User> signIn = Auth::SignIn(PlayerCredential());
    MainThread::Drain();
    ASSERT_FALSE(signIn.IsCompleted());
    reader.Run("COMMIT");
    // The sign-in is tried again until it can commit. If every attempt redeemed the code, the
    // later ones would find it used and fail.
    EXPECT_TRUE(Settled(signIn).Succeeded()) << signIn.Error();
}

TEST(GamesPlatform, KeepsTheBestOfWhatThePlayerReports) {
    EXPECT_FALSE(Await(GamesPlatform::ReportScore("board", 10)).Succeeded()) << "not signed in";
    Await(GamesPlatform::SignIn());
    // Reported progress keeps the highest value, so 20 after 50 changes nothing, while increments
    // add up: 2 + 3 = 5. An increment of zero or less is refused.
    Await(GamesPlatform::ReportProgress("first", 50));
    Await(GamesPlatform::ReportProgress("first", 20));
    Await(GamesPlatform::IncrementAchievement("steps", 2));
    Await(GamesPlatform::IncrementAchievement("steps", 3));
    EXPECT_FALSE(Await(GamesPlatform::IncrementAchievement("steps", 0)).Succeeded());
    Await(GamesPlatform::IncrementEvent("kills", 4));
    EXPECT_FALSE(Await(GamesPlatform::IncrementEvent("kills", -1)).Succeeded());
    Await(GamesPlatform::ReportScore("board", 10));
    Await(GamesPlatform::ReportScore("board", 5));

    const GamesPlatform::Standing standing = Await(GamesPlatform::RequestStanding()).Result();
    using Counts = std::map<std::string, std::int64_t>;
    EXPECT_EQ(standing.achievements, (std::map<std::string, double>{{"first", 50}, {"steps", 5}}));
    EXPECT_EQ(standing.events, (Counts{{"kills", 4}}));
    EXPECT_EQ(standing.leaderboards, (Counts{{"board", 10}}));

    // Standings belong to the player: under another name the leaderboards start empty.
    GamesPlatform::SetPlayerName("Other");
    Await(GamesPlatform::SignIn());
    EXPECT_TRUE(Await(GamesPlatform::RequestStanding()).Result().leaderboards.empty());
}

TEST(Services, MisbehaveOnRequest) {
    Clock::UseVirtualTime();
    WebTime::Set(DateTime(2026, 3, 3, 12, 0, 0, DateKind::Utc));
    EXPECT_EQ(Await(WebTime::RequestDateHeader()).Result(), "Tue, 03 Mar 2026 12:00:00 GMT");

    // The mode of the database reaches further than its own requests: the device reports no
    // internet, and signing in fails.
    SetServiceMode(Service::Database, ServiceMode::Offline);
    EXPECT_FALSE(Device().internetReachable);
    EXPECT_EQ(Await(Auth::SignInAnonymously()).Status(), TaskStatus::Faulted);

    SetServiceMode(Service::Database, ServiceMode::Hang);
    SetServiceMode(Service::Time, ServiceMode::Hang);
    const auto read = DatabaseReference("a").Get();
    const auto time = WebTime::RequestDateHeader();
    // Five virtual seconds are enough for the time request to give up. The database read does not
    // give up: it stays open and is answered once the service works again.
    Clock::Advance(5);
    EXPECT_EQ(Await(time).Status(), TaskStatus::Faulted);
    SetServiceMode(Service::Database, ServiceMode::Ok);
    EXPECT_TRUE(Await(read).Succeeded());
}

TEST(System, FindsRegionsAndOpensOnlyRealLinks) {
    Device().locale = "fr_NE";
    // NE is Niger, whose English name is also the start of Nigeria's, so the name has to be
    // matched whole.
    EXPECT_EQ(Regions::CodeOf(Regions::Current().englishName), "NE");
    EXPECT_EQ(Regions::CodeOf(""), "");

    // Has no scheme and would look like an option to a command that opens links, so it must not
    // appear among the opened ones.
    Links::Open("--help");
    // The text is escaped byte by byte in UTF-8, so é becomes %C3%A9. A bare & would start another
    // field of the mail link.
    Links::Open("mailto:a@example.org?subject=" + Links::Escape("é & b"));
    EXPECT_THAT(Links::Opened(), ElementsAre("mailto:a@example.org?subject=%C3%A9%20%26%20b"));
}
