/*
 * Exercises the database, account and games sign-in calls while switching the platform's services
 * between answering, failing, cancelling, being offline and hanging. Callbacks made by `Note()`
 * collect in `answers`, and `Answers()` runs the frames in which requests finish, then hands over
 * what has come in since the last look. The managers are called without an object, so the
 * signed-in user and a sign-in under way carry over from step to step within a test. Expected
 * complaints are taken from the log, since a line left there fails the test at its end.
 */
#include "platform/build_settings.h"
#include "services/online/firebase_authentication_manager.h"
#include "services/online/firebase_database_manager.h"
#include "services/online/google_play_games_sign_in_manager.h"
#include "services/services_fixture.h"

namespace Accounts = FirebaseAuthenticationManager;
using Database = FirebaseDatabaseManager;

class OnlineTest : public ServicesTest {
protected:
    // The callback holds `this`, so it is good only while the fixture lives. Given to a download
    // it receives a snapshot pointer, which turns into true unless it is null.
    std::function<void(bool)> Note() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    // Ten frames are enough for these requests to come back in `Ok` mode. The list is emptied, so
    // the next call reports new answers only, and an empty result means that no callback ran.
    std::vector<bool> Answers() {
        RunFrames(10);
        return std::exchange(answers, {});
    }

    std::vector<bool> answers;
};

TEST_F(OnlineTest, AWriteIsTrueOnlyWhenItWasStored) {
    Database::UploadDatabase("/a", "1", Note());
    EXPECT_THAT(Answers(), ElementsAre(true));

    // The upload is already under way when the mode changes, while the delete and the download
    // start after it. Each of the three has to answer false.
    for (const auto mode : {ServiceMode::Fail, ServiceMode::Cancel, ServiceMode::Offline}) {
        SetServiceMode(Service::Database, ServiceMode::Ok);
        Database::UploadDatabaseObj("/a", 2, Note());
        RunFrames();  // past the check that the service is there
        SetServiceMode(Service::Database, mode);
        Database::DeleteDatabase("/a", Note());
        Database::DownloadDatabase("/a", Note());
        EXPECT_THAT(Answers(), ElementsAre(false, false, false));
    }

    SetServiceMode(Service::Database, ServiceMode::Hang);
    std::string value;
    Database::DownloadDatabase("/a", [&](const auto* snapshot) { value = snapshot->Value(); });
    // Nothing was stored at "/empty", yet reading it succeeds, so this answers true once the
    // service is back.
    Database::DownloadDatabase("/empty", Note());
    EXPECT_THAT(Answers(), IsEmpty());
    // Hanging requests are kept and finish when the mode returns to `Ok`.
    SetServiceMode(Service::Database, ServiceMode::Ok);
    EXPECT_THAT(Answers(), ElementsAre(true));
    // Still the value of the first upload, so none of the failed uploads and deletes got through.
    EXPECT_EQ(value, "1");
}

TEST_F(OnlineTest, TheFirstDatabaseManagerServesEveryScene) {
    // This node outlives the change of scene, and the later one is gone a frame after it was
    // built.
    const auto first = Build("FirebaseDatabaseManager: {}");
    Enter("Menu");
    const auto second = Build("FirebaseDatabaseManager: {}");
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(OnlineTest, TheGamesPlayerIsLinkedToTheAnonymousAccount) {
    Accounts::Initialize();
    // Notes whether the user can be read inside the callback already, not merely some frames
    // later.
    Accounts::SignInAnonymously([&](bool) { answers.push_back(Accounts::GetUser().has_value()); });
    EXPECT_THAT(Answers(), ElementsAre(true));
    const std::string id = Accounts::GetUser()->id;

    Accounts::SignInWithGooglePlayGames(Note());
    Accounts::SignInWithGooglePlayGames(Note());
    // The second call is refused while the first is running, so its false arrives before the first
    // call's true.
    EXPECT_THAT(Answers(), ElementsAre(false, true));
    EXPECT_THAT(TakeLog(), HasSubstr("already signingIn"));

    Accounts::SignOut();
    EXPECT_FALSE(Accounts::GetUser());
    // Nobody is signed in at this point, so getting the same id back shows that the games player
    // was tied to the anonymous account.
    Accounts::SignInWithGooglePlayGames(Note());
    EXPECT_THAT(Answers(), ElementsAre(true));
    EXPECT_EQ(Accounts::GetUser()->id, id);
}

TEST_F(OnlineTest, AFailedSignInAnswersAndLetsTheNextOneThrough) {
    // Refused for want of `Initialize()`, but still answered, so the caller is not left waiting.
    Accounts::SignInWithGooglePlayGames(Note());
    EXPECT_THAT(Answers(), ElementsAre(false));
    EXPECT_THAT(TakeLog(), HasSubstr("Not init"));

    Accounts::Initialize();
    // `Ok` comes last on purpose: it would be refused if a failed attempt left the sign-in marked
    // as running.
    for (const auto mode : {ServiceMode::Fail, ServiceMode::Offline, ServiceMode::Ok}) {
        SetServiceMode(Service::Auth, mode);
        Accounts::SignInWithGooglePlayGames(Note());
        EXPECT_THAT(Answers(), ElementsAre(mode == ServiceMode::Ok));
    }
    EXPECT_THAT(TakeLog(), HasSubstr("no internet reachability"));

    SetServiceMode(Service::Auth, ServiceMode::Hang);
    Accounts::SignInWithGooglePlayGames(Note());
    Accounts::SignInWithGooglePlayGames(Note());
    EXPECT_THAT(Answers(), ElementsAre(false)) << "only the second, refused while the first waits";
    SetServiceMode(Service::Auth, ServiceMode::Ok);
    EXPECT_THAT(Answers(), ElementsAre(true));
    EXPECT_THAT(TakeLog(), HasSubstr("already signingIn"));
}

TEST_F(OnlineTest, RankedReadsFromAChildAndListenersGoThroughTheManager) {
    Database::UploadDatabase("/room", R"({"a":{"score":3},"b":{"score":5},"c":{"score":8}})");
    std::vector<std::string> heard;
    // Only "c" is heard, whose score changes further down. The first contents of the room are not
    // reported as changes.
    const auto listener = Database::AddEventOnChangeChild(
        "/room", [&](const platform::Snapshot& child) { heard.push_back(child.Key()); });
    RunFrames(10);
    Texts keys;
    const auto noteKeys = [&](const platform::Snapshot* ranked) {
        for (const auto& child : ranked->Children()) keys.push_back(child.Key());
    };
    // By score the children are a 3, b 5 and c 8. Starting at 5 and "b" gives b, c, and ending
    // there gives a, b. Both include "b" itself and come in rising order.
    Database::DownloadDatabaseQueryRankStartAt("/room", 5, "b", "score", 2, noteKeys);
    Database::DownloadDatabaseQueryRankEndAt("/room", 5, "b", "score", 2, noteKeys);
    Database::UploadDatabase("/room/c/score", "9");
    RunFrames(10);
    EXPECT_THAT(keys, ElementsAre("b", "c", "a", "b"));
    EXPECT_THAT(heard, ElementsAre("c"));

    Database::RemoveEventOnChangeChild("/room", listener);
    Database::UploadDatabase("/room/c/score", "10");
    SetServiceMode(Service::Database, ServiceMode::Offline);
    bool answered = false;
    // `answered` turns true only for a null result, and no frame runs before the check, so the
    // callback has to be run inside the call itself.
    Database::DownloadDatabaseQueryRankEndAt("/room", 5, "b", "score", 2,
                                             [&](const auto* ranked) { answered = !ranked; });
    EXPECT_TRUE(answered) << "at once, with nothing";
    RunFrames(10);
    EXPECT_THAT(heard, ElementsAre("c"));
}

TEST_F(OnlineTest, AnEmailJoinsTheAccountAndOnlyItsPasswordOpensIt) {
    Log::SetFilter(LogLevel::Info);  // the password is in no line of any level
    Accounts::Initialize();
    Accounts::SignInAnonymously(Note());
    EXPECT_THAT(Answers(), ElementsAre(true));
    const std::string id = Accounts::GetUser()->id;
    // The anonymous user is still signed in, so the email is added to that account and the id
    // stays the same.
    Accounts::SignInWithEmailAndPassword("ann@example.org", "secret-1");
    RunFrames(10);
    Accounts::SignOut();
    // The wrong password goes first, while nobody is signed in. After the right one, its failure
    // would not show in `GetUser()`.
    for (const char* password : {"secret-2", "secret-1"}) {
        Accounts::SignInWithEmailAndPassword("ann@example.org", password);
        RunFrames(10);
    }
    ASSERT_TRUE(Accounts::GetUser());
    EXPECT_EQ(Accounts::GetUser()->id, id);
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("The password is not valid"));
    // Both passwords begin with "secret", so one check covers them.
    EXPECT_THAT(log, testing::Not(HasSubstr("secret")));

    Accounts::UnlinkProvider(platform::Auth::emailProviderId);
    Accounts::UnlinkProvider(platform::Auth::emailProviderId);  // refused while the first runs
    RunFrames(10);
    EXPECT_FALSE(Accounts::GetUser()->HasProvider(platform::Auth::emailProviderId));
    const std::string unlinked = TakeLog();
    // The account is anonymous again, so it has no name.
    EXPECT_THAT(unlinked, HasSubstr("Credentials successfully unlinked from user:  (" + id + ")"));
    EXPECT_THAT(unlinked, testing::Not(HasSubstr("Unlinking failed")));
    // The email is gone by now, so this attempt does log a failure, unlike the repeated call
    // above.
    Accounts::UnlinkProvider(platform::Auth::emailProviderId);
    RunFrames(10);
    EXPECT_THAT(TakeLog(), HasSubstr("Unlinking failed"));
    Accounts::SignOut();
    Accounts::UnlinkProvider(platform::Auth::gamesProviderId);
    RunFrames(10);
    EXPECT_THAT(TakeLog(), testing::Not(HasSubstr("Unlinking"))) << "nobody to unlink";
}

TEST_F(OnlineTest, OnlyADeveloperBuildSignsInWithTheOtherPlatform) {
    Accounts::Initialize();
    // Outside a developer build the callback is not run at all, not even with false.
    Accounts::SignInWithGameCenter(Note());
    EXPECT_THAT(Answers(), IsEmpty());
    Log::SetFilter(LogLevel::Info);
    Accounts::Log("noted");
    EXPECT_EQ(TakeLog(), "") << "at the end of the frame";
    RunFrames();
    EXPECT_EQ(TakeLog(), "noted\n");

    platform::Settings().developer = true;
    Accounts::SignInWithGameCenter(Note());
    EXPECT_THAT(Answers(), ElementsAre(true));
    EXPECT_TRUE(Accounts::GetUser()->IsAnonymous());
    SetServiceMode(Service::Auth, ServiceMode::Offline);
    // Two functions whose names differ only in case: the first still holds without a connection,
    // the second does not.
    EXPECT_TRUE(GooglePlayGamesSignInManager::isSignin());
    EXPECT_FALSE(GooglePlayGamesSignInManager::IsSignIn()) << "offline";
    // Lines logged at this level have to go, or the fixture's destructor would fail the test on
    // them.
    TakeLog();
}

TEST_F(OnlineTest, TheGamesPlatformHearsOnlyFromASignedInPlayer) {
    namespace Games = GooglePlayGamesSignInManager;
    // With nobody signed in, a score is dropped without an answer.
    Games::ReportScore("board", 10, Note());
    Games::RecordingEvent("kills", 1);
    EXPECT_THAT(Answers(), IsEmpty());

    // Unlike a report, showing a board signs the player in by itself. That takes some frames, so
    // the view is checked after them.
    Games::ShowLeaderboardUI("board");
    RunFrames(10);
    EXPECT_TRUE(Games::IsSignInService()) << "signed in to show it";
    EXPECT_EQ(platform::GamesPlatform::LastShown().leaderboardId, "board");
    Games::ShowAchievementUI();
    RunFrames(10);
    EXPECT_EQ(platform::GamesPlatform::LastShown().view,
              platform::GamesPlatform::View::Achievements);

    Games::ReportScore("board", 10, Note());
    // Zero steps are answered with false, even for a signed-in player.
    Games::IncrementingAchievement("steps", 0, Note());
    Games::ReportProgresschivement("first", 100, Note());
    EXPECT_THAT(Answers(), ElementsAre(true, false, true));
    SetServiceMode(Service::Auth, ServiceMode::Offline);
    // Being offline is treated like not being signed in, so again no answer comes.
    Games::ReportScore("board", 20, Note());
    EXPECT_THAT(Answers(), IsEmpty());
}
