/*
 * Sends feedback through the player's form and reads it back through the exporter tool, with the
 * database between them. The fixture builds both nodes for each test, so the form uploads, the
 * exporter's Export button writes export_feedback.csv, and the test reads that file. Service
 * failures are switched on and off between presses to see which status the exporter shows.
 */
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"
#include "platform/device.h"
#include "platform/online/service.h"
#include "platform/storage/files.h"
#include "play/run/game_timer.h"
#include "screens/accounts/feedback/feedback_message.h"
#include "services/online/firebase_database_manager.h"
#include "support/scene_test.h"

namespace {

using platform::Service;
using platform::ServiceMode;

class FeedbackTest : public SceneTest {
protected:
    // Clicks the first button whose node has this name, then runs 30 frames so that what the click
    // started can finish. A missing button records a failure but does not end the test.
    static void Press(const Ref<Node>& root, std::string_view name) {
        for (const auto& button : root->GetAllInChildren<Button>()) {
            if (button->node->name != name) continue;
            button->Click();
            return RunFrames(30);
        }
        ADD_FAILURE() << name << " is not shown";
    }

    void Send(const std::string& text) {
        Press(form, "Open");
        // The open form holds the game still; without this check, getting the old speed back after
        // sending would prove little.
        EXPECT_EQ(Time::Scale(), 0);
        form->GetInChildren<TextInput>()->SetText(text);
        Press(form, "Send");
    }

    std::string Status() const {
        return exporter->Find("Exporter/Window/Body/Status")->Get<Label>()->Words();
    }

    Ref<Node> form = Build(R"(
Canvas: {}
children:
  Open: {Button: Feedback.OnClickOpen}
  Feedback: {extends: UI/Accounts/Feedback}
)");
    Ref<Node> exporter = Spawn("Tools/Feedback Exporter");
};

TEST_F(FeedbackTest, TheFormGivesThePlaySpeedBackAsItWas) {
    GameTimer::TimeMulti = 2;
    Time::SetScale(2);
    Send("");
    EXPECT_EQ(GameTimer::TimeScale(), 2);
    EXPECT_EQ(Time::Scale(), 2);
}

// The empty message leaves no row. The four line ends are the header's, the version row's, the one
// inside the quoted message and the one that closes its row.
TEST_F(FeedbackTest, PlayersTextCannotForgeColumnsOrRows) {
    Send("");
    Send("a;b\n\"c\"");
    Press(exporter, "Export");
    const std::string file = platform::Files::Read("export_feedback.csv").value_or("");
    EXPECT_TRUE(file.starts_with("ID;Subject;Time;Message\nVersion1_0_0;;;\n" +
                                 platform::Device().uniqueId + ";None;"))
        << file;
    EXPECT_TRUE(file.ends_with(";\"a;b\n\"\"c\"\"\"\n")) << file;
    EXPECT_EQ(std::ranges::count(file, '\n'), 4);
}

// An apostrophe goes before a cell that begins with =, +, -, @, a tab or a carriage return. Quotes
// are added as well where the text holds a quote or a carriage return. In "a=b" the sign is not in
// front, so the text stays as it is.
TEST_F(FeedbackTest, PlayersTextCannotRunAsAFormula) {
    // Written straight to the database, as any client could, since the form drops some of these.
    const std::pair<std::string, std::string> cells[] = {
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1", "'+1"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tcmd", "'\tcmd"},
        {"\rcmd", "\"'\rcmd\""},
        {"a=b", "a=b"},
    };
    // The running number gives each message its own key, so none overwrites another.
    for (int moment = 0; const auto& [text, cell] : cells) {
        FirebaseDatabaseManager::UploadDatabaseObj(
            Format("{0}/Version1/device/{1}", FeedbackMessage::root, moment++),
            FeedbackMessage{"Home", text, "now"});
    }
    RunFrames(10);
    Press(exporter, "Export");
    const std::string file = platform::Files::Read("export_feedback.csv").value_or("");
    EXPECT_TRUE(file.starts_with("ID;Subject;Time;Message\nVersion1;;;\ndevice;Home;now;")) << file;
    // Searching from ";now;" to the line end pins the whole last column, so a missing apostrophe
    // or an extra character fails.
    for (const auto& [text, cell] : cells) {
        EXPECT_NE(file.find(";now;" + cell + "\n"), std::string::npos) << text << " in " << file;
    }
}

TEST_F(FeedbackTest, TheExporterOwnsUpToFailuresAndCanTryAgain) {
    // Both buttons fail first and are then pressed again on the same exporter, which shows that a
    // failure does not leave it stuck.
    for (const auto& [button, failure, success] :
         {std::array{"Export", "Download failed!", "Export successed!"},
          std::array{"Delete", "Delete failed!", "Deleted!"}}) {
        SetServiceMode(Service::Database, ServiceMode::Fail);
        Press(exporter, button);
        EXPECT_EQ(Status(), failure);
        SetServiceMode(Service::Database, ServiceMode::Ok);
        Press(exporter, button);
        EXPECT_TRUE(Status().starts_with(success)) << Status();
    }
    TakeLog();
}

}  // namespace
