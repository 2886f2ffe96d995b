/*
 * Tests the arena from its balance tables to its medal shop, mostly by uploading scores into
 * ranked rooms. A tier's configuration must be in the database first, put there by Seed or written
 * by the test. Upload then starts the score panel and runs frames until the ranking shows or the
 * wait runs out, and the tests read the player's record and room back. Virtual time starts at
 * noon, so moving the clock ends a season or redraws the shop. One test forks, so that several
 * processes upload into one database file.
 */
#include <sys/wait.h>

#include <numeric>

#include "data/balance/run/data_balance_arena.h"
#include "data/save/data_save_arena.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_profile.h"
#include "data/save/data_save_resources.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "platform/clock.h"
#include "platform/online/database.h"
#include "platform/online/server.h"
#include "platform/online/service.h"
#include "screens/arena/arena_manager.h"
#include "screens/arena/arena_shop.h"
#include "screens/arena/arena_upload_score.h"
#include "screens/shop/shop_bundle.h"
#include "support/scene_test.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/popup_notice.h"

namespace {

using namespace Arena;
using namespace Arena::ArenaManager;
using namespace platform;
using testing::HasSubstr;

const DateTime noon(2026, 3, 1, 12, 0, 0, DateKind::Utc);

class ArenaTest : public SceneTest {
protected:
    // Time is made virtual before it is set, and the user id is set before the panel exists, since
    // uploads are recorded under it.
    ArenaTest() {
        Clock::UseVirtualTime();
        Clock::Set(noon);
        DataSaveProfile::UserId.Set("me");
        canvas = Spawn("UI/Frame/Board Canvas");
        panel = Build(R"(
ArenaUploadScore: {loading: Loading, displayRank: Ranking, popupTryAgain: TryAgain,
                   parentBackToSummary: Closed, btnContinue: Onward}
children:
  Loading: {extends: UI/Accounts/Loading}
  Ranking: {extends: UI/Arena/Ranking}
  TryAgain: {extends: UI/Popup/Popup Notice}
  Closed: {active: false}
  Onward: {}
)",
                      canvas);
    }

    template <class T>
    static T Await(const Task<T>& task) {
        // Keeps the scene running until the task is completed, so a test can use a database answer
        // in the next line.
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }
    // Spawning the tool is enough to start its uploads; the second that follows lets them finish.
    static void Seed() {
        Spawn("Tools/ArenaUploadConfigs");
        RunSeconds(1);
    }
    static RankConfig Config(int rank = 0) {
        // Throws when the tier has no readable configuration, so seed or write one before calling
        // this.
        return Await(Read<RankConfig>(ConfigPath(rank))).value();
    }
    static UserSave Me() { return Await(Read<UserSave>(UserPath("me"))).value(); }

    bool Shows(const char* child) const { return panel->Find(child)->IsShown(); }
    void Begin(int score) { panel->Get<ArenaUploadScore>()->StartUploadScore(score); }
    /// True when it ends at the ranking.
    bool Upload(int score) {
        // A ranking left open by an earlier upload would end the wait at once and pass for a
        // success.
        panel->Find("Ranking")->SetActive(false);
        Begin(score);
        return RunUntil([this] { return Shows("Ranking"); }, 11);
    }

    Ref<Node> canvas;
    Ref<Node> panel;
};

// The cases sit on the borders. Place 20 of 50 rises and 21 stays; 45 stays and 46 falls. Tier 0
// cannot fall, tier 9 cannot rise, and first of only 9 players does not rise either. Place 51 gets
// no gifts at all.
TEST(ArenaBalance, APlaceDecidesTheNextTierAndTheRewards) {
    struct Case {
        int rank, place, players, next, medals;
    };
    for (const Case c : {Case{3, 4, 50, 4, 490},
                         {0, 20, 50, 1, 120},
                         {0, 21, 50, 0, 120},
                         {4, 45, 50, 4, 260},
                         {3, 46, 50, 2, 110},
                         {0, 48, 50, 0, 60},
                         {9, 1, 50, 9, 5000},
                         {2, 1, 9, 2, 1000},
                         {2, 51, 20, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "tier " << c.rank << ", place " << c.place);
        EXPECT_EQ(DataBalanceArena::GetNextRank(c.rank, c.place, c.players), c.next);
        const auto gifts = DataBalanceArena::GetRewards(c.rank, c.place);
        EXPECT_EQ(gifts.empty() ? 0 : gifts.front().number, c.medals);
    }
}

TEST_F(ArenaTest, TheToolSeedsEveryTierAndNamesThoseItCouldNot) {
    // Gives tier 3 a room list before the tool runs, so that its absence afterwards shows that
    // seeding clears old rooms.
    Await(JoinOrCreateRoom(3, 7));
    Seed();
    for (const auto& [rank, days] : {std::pair{0, 1}, {3, 5}, {9, 12}}) {
        EXPECT_EQ(Config(rank).timeStart, std::to_string(noon.Ticks()));
        EXPECT_EQ(Config(rank).End(), noon.AddDays(days));
    }
    EXPECT_FALSE(Await(DatabaseReference(CollationPath(3)).Get()).Exists());

    SetServiceMode(Service::Database, ServiceMode::Fail);
    Seed();
    EXPECT_THAT(TakeLog(), HasSubstr("Rank 9 config could not be uploaded"));
}

// The lower score of 3000 leaves 5000 in place, yet that upload still brings the new name into the
// room. Tier 0 lasts one day, so two days later the room is closed and 9000 is not recorded.
TEST_F(ArenaTest, TheBestScoreStaysUntilTheRoomCloses) {
    Seed();
    ASSERT_TRUE(Upload(5000));
    DataSaveProfile::UserName.Set("Ada");
    ASSERT_TRUE(Upload(3000));
    EXPECT_EQ(Me().userName, "Ada");

    Clock::Set(noon.AddDays(2));
    EXPECT_FALSE(Upload(9000));
    EXPECT_TRUE(Shows("Closed") && Shows("Onward"));
    const UserPlay entry = Await(ReadRoom(Me())).at("me");
    EXPECT_EQ(entry.score, 5000);
    EXPECT_EQ(entry.userName, "Ada");
}

TEST_F(ArenaTest, WithoutASoundConfigurationOrRoomListThePlayerStaysUnplaced) {
    // One case has an end time that is no number, the other a room list with a count and nothing
    // else. Seeding at the start of each pass replaces what the pass before it damaged.
    for (const auto& [path, json] : {std::pair{ConfigPath(0) + "/timeEnd", R"("soon")"},
                                     {CollationPath(0), R"({"roomCount": 2})"}}) {
        Seed();
        Await(DatabaseReference(path).SetRawJson(json));
        EXPECT_FALSE(Upload(100)) << path;
        EXPECT_FALSE(Me().HasRoom());
        EXPECT_TRUE(Shows("Onward"));
    }
    TakeLog();
}

// The database breaks down after each number of frames in turn, through a season's reset.
TEST_F(ArenaTest, AFailureAtAnyStepLeavesNoScoreWithoutARecord) {
    int offers = 0;
    for (int frames = 1; frames < 25; ++frames) {
        SCOPED_TRACE(frames);
        Await(DatabaseReference(pathDatabase).Remove());
        // The season began two days ago and is over, so the upload has to begin season 1 before it
        // can take a seat.
        Await(Write(ConfigPath(0), RankConfig::Begin(0, 0, noon.AddDays(-2))));
        Begin(700);
        // Lets the upload get this many frames along before the database fails for two frames, so
        // each pass interrupts it at another point.
        RunFrames(frames);
        SetServiceMode(Service::Database, ServiceMode::Fail);
        RunFrames(2);
        SetServiceMode(Service::Database, ServiceMode::Ok);
        RunSeconds(1);
        if (Shows("TryAgain")) {
            ++offers;
            panel->Find("TryAgain")->Get<PopupNotice>()->OnClickConfirm();
            RunSeconds(1);
            EXPECT_TRUE(Shows("Ranking"));
        }
        const auto me = Await(Read<UserSave>(UserPath("me")));
        const bool isPlaced = me && me->HasRoom();
        if (isPlaced) {
            EXPECT_EQ(me->seasonId, Config().season);
        }
        // Either the player's record names a room, or the first room of the new season is empty. A
        // score without such a record would hold a seat that its player could not find again.
        EXPECT_TRUE(isPlaced || Await(ReadRoom({.seasonId = 1, .roomId = 1})).empty());
        panel->Find("Ranking")->SetActive(false);
    }
    // Shows that the breakdowns really hit uploads under way; if none did, the checks above would
    // pass without testing the retry.
    EXPECT_GE(offers, 2);
    TakeLog();
}

// They all find the season over, so they also race to begin the next. On a busy machine the
// database may keep one waiting too long and turn it away; that player is then offered another try,
// or left without a room, and plays again. Each process exits with the number of such retries.
TEST_F(ArenaTest, ProcessesThatUploadAtOnceFillRoomsOfFiftyAndLoseNobody) {
    // 4 processes with 28 players each make 112 players, which fill two rooms of 50 and leave 12
    // for a third.
    constexpr int processes = 4;
    constexpr int playersEach = 28;
    constexpr int givenUp = 100;
    const auto file = std::filesystem::temp_directory_path() / fmt::format("arena-{}.db", getpid());
    // The database moves into a file so that the forked processes share it. Each child opens the
    // file again for itself after the fork.
    Server::UseFile(file);
    Await(Write(ConfigPath(0), RankConfig::Begin(0, 0, noon.AddDays(-2))));

    for (int process = 0; process < processes; ++process) {
        // The parent goes on to the next fork. A child runs the rest of the body and must leave
        // through _exit, or it would go on forking and then run the parent's checks.
        if (fork() != 0) continue;
        Server::UseFile(file);
        int retries = 0;
        for (int player = 0; player < playersEach; ++player) {
            DataSaveProfile::UserId.Set(fmt::format("{}-{}", process, player));
            for (int tries = 1; !Upload(player); ++tries) {
                // The fifth failed try ends the process with 100, which the parent tells apart
                // from a count of retries.
                if (tries == 5) _exit(givenUp);
                panel->Find("TryAgain")->SetActive(false);
                ++retries;
            }
        }
        // Capped at 99, so that many retries are not mistaken for giving up.
        _exit(std::min(retries, givenUp - 1));
    }
    int retries = 0;
    // wait returns -1 once no child is left, which ends the loop. A child killed by a signal has
    // not exited normally and fails the assertion.
    for (int status = 0; wait(&status) > 0;) {
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < givenUp);
        retries += WEXITSTATUS(status);
    }

    std::vector<int> sizes;
    // Looks at one room more than 112 players need, since seats lost to failed uploads can push
    // players into a fourth.
    for (int room = 1; room <= 4; ++room) {
        const auto path = RoomPath({.seasonId = 1, .roomId = room});
        sizes.push_back(static_cast<int>(Await(DatabaseReference(path).Get()).Children().size()));
    }
    EXPECT_THAT(sizes, testing::Each(testing::Le(50)));
    // The sum must be exactly 112: less means a lost player, more means one seated twice.
    EXPECT_EQ(std::accumulate(sizes.begin(), sizes.end(), 0), processes * playersEach);
    // A seat taken by an upload that failed afterwards stays taken, so a room may then stay short.
    if (retries == 0) {
        EXPECT_THAT(sizes, testing::ElementsAre(50, 50, 12, 0));
    }
    std::filesystem::remove(file);
}

TEST_F(ArenaTest, ARedrawRefillsTheShopAndWithdrawsAnOpenQuestion) {
    using DataSaveResources::ArenaMedal;
    ArenaMedal.Set(5000);
    // Unfinished JSON stands in the save, so the shop has to draw fresh offers instead of reading
    // these.
    DataSaveArena::DataBlueprintBundles.Set("[{");
    const Ref<Node> board = BoardUIManager::OpenBoard(BoardNames::boardArena)->node;
    board->Find("Body/Buttons/OpenShop")->Get<Button>()->Click();
    RunSeconds(1);
    const Ref<Node> card = board->FindAllEndingIn("Card 0").at(0);
    const auto question = board->Find("Purchase")->Get<PopupNotice>();
    const auto ask = [&] { card->Find("Face/Buy")->Get<Button>()->Click(); };

    ask();
    ASSERT_TRUE(question->node->IsShown());
    // After six hours the shop redraws. The question still open was about the old offer, so it
    // must close without spending medals.
    Clock::Advance(6 * 3600);
    RunSeconds(0.5f);
    EXPECT_FALSE(question->node->IsShown());
    EXPECT_EQ(ArenaMedal(), 5000);

    const BlueprintBundleData offer = ArenaShop::GetBlueprintBundleDatas().front();
    const int owned = DataSaveEquipments::GetBlueprints(offer.id).own;
    EXPECT_EQ(card->Find("Face/Buy/Text")->Get<Label>()->Text(), RubyText(offer.Price()));
    // The same card is bought twice in a row, but only the first purchase may count: one price is
    // paid and 10 blueprints are added.
    for (int time = 0; time < 2; ++time) {
        ask();
        question->OnClickConfirm();
        RunSeconds(0.5f);
    }
    EXPECT_EQ(ArenaMedal(), 5000 - offer.Price());
    EXPECT_EQ(DataSaveEquipments::GetBlueprints(offer.id).own, owned + 10);
}

}  // namespace
