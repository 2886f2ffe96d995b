#include "services/online/firebase_authentication_manager.h"
#include "services/online/firebase_database_manager.h"
#include "services/services_fixture.h"

namespace Accounts = FirebaseAuthenticationManager;
using Database = FirebaseDatabaseManager;

class OnlineTest : public ServicesTest {
protected:
    std::function<void(bool)> Note() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::vector<bool> Answers() {
        RunFrames(10);
        return std::exchange(answers, {});
    }

    std::vector<bool> answers;
};

TEST_F(OnlineTest, AWriteIsTrueOnlyWhenItWasStored) {
    Database::UploadDatabase("/a", "1", Note());
    EXPECT_THAT(Answers(), ElementsAre(true));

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
    Database::DownloadDatabase("/empty", Note());
    EXPECT_THAT(Answers(), IsEmpty());
    SetServiceMode(Service::Database, ServiceMode::Ok);
    EXPECT_THAT(Answers(), ElementsAre(true));
    EXPECT_EQ(value, "1");
}

TEST_F(OnlineTest, TheFirstDatabaseManagerServesEveryScene) {
    const auto first = Build("FirebaseDatabaseManager: {}");
    Enter("Menu");
    const auto second = Build("FirebaseDatabaseManager: {}");
    RunFrames();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
}

TEST_F(OnlineTest, TheGamesPlayerIsLinkedToTheAnonymousAccount) {
    Accounts::Initialize();
    Accounts::SignInAnonymously([&](bool) { answers.push_back(Accounts::GetUser().has_value()); });
    EXPECT_THAT(Answers(), ElementsAre(true));
    const std::string id = Accounts::GetUser()->id;

    Accounts::SignInWithGooglePlayGames(Note());
    Accounts::SignInWithGooglePlayGames(Note());
    EXPECT_THAT(Answers(), ElementsAre(false, true));
    EXPECT_THAT(TakeLog(), HasSubstr("already signingIn"));

    Accounts::SignOut();
    EXPECT_FALSE(Accounts::GetUser());
    Accounts::SignInWithGooglePlayGames(Note());
    EXPECT_THAT(Answers(), ElementsAre(true));
    EXPECT_EQ(Accounts::GetUser()->id, id);
}

TEST_F(OnlineTest, AFailedSignInAnswersAndLetsTheNextOneThrough) {
    Accounts::SignInWithGooglePlayGames(Note());
    EXPECT_THAT(Answers(), ElementsAre(false));
    EXPECT_THAT(TakeLog(), HasSubstr("Not init"));

    Accounts::Initialize();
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
