/*
 * Turns the feedback tree of the online database into a semicolon-separated file and can then
 * delete the tree. An export goes from the click through the download's answer to a routine that
 * builds the table and writes it. A click on export or delete hides that button, and a failure of
 * its step shows it again. Writing the file is what switches the delete button on.
 */
#include "app/scenes/scenes_manager.h"
#include "engine/behaviour.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "platform/storage/files.h"
#include "platform/system/clipboard.h"
#include "screens/accounts/feedback/feedback_message.h"
#include "services/online/firebase_database_manager.h"

using platform::Snapshot;

namespace {

constexpr char fileName[] = "export_feedback.csv";

std::string FilePath() { return std::filesystem::absolute(platform::Files::Folder() / fileName); }

/// What a spreadsheet takes for the start of a formula, which it would run.
constexpr std::string_view formulaStarts = "=+-@\t\r";

/// Quoted where a player's text could otherwise shift columns or forge rows, and led by a single
/// quote, which keeps it a text, where it would start a formula.
std::string Cell(const std::string& text) {
    // The prefix goes on before the quoting, so that it ends up inside the quotes: =1;2 becomes
    // '=1;2 and then "'=1;2".
    const bool isFormula = !text.empty() && formulaStarts.find(text[0]) != std::string_view::npos;
    std::string cell = isFormula ? "'" + text : text;
    // The semicolon separates the cells here, so a comma needs no quotes.
    if (cell.find_first_of(";\"\r\n") == std::string::npos) return cell;
    std::string quoted = "\"";
    // A quote within the text is doubled: say "hi" becomes "say ""hi""".
    for (const char letter : cell) quoted.append(letter == '"' ? 2 : 1, letter);
    return quoted + '"';
}

std::string Record(const std::string& id, const FeedbackMessage& message) {
    return Format("{0};{1};{2};{3}\n", Cell(id), Cell(message.subject), Cell(message.time),
                  Cell(message.message));
}

std::string Table(const Snapshot& tree) {
    std::string table = "ID;Subject;Time;Message\n";
    // The levels are version, device and moment. A version gets a row with just its key, such as
    // Version1_0;;; and its messages follow, with the device's key in the ID column. The moment's
    // key is not written.
    for (const Snapshot& version : tree.Children()) {
        table += Record(version.Key(), {});
        for (const Snapshot& device : version.Children()) {
            for (const Snapshot& entry : device.Children()) {
                const auto message = JsonParse::TryFromJson<FeedbackMessage>(entry.RawJson());
                // An entry that does not parse is kept: its raw JSON goes into the message column,
                // with subject and time empty.
                table += Record(device.Key(),
                                message.value_or(FeedbackMessage{"", entry.RawJson(), ""}));
            }
        }
    }
    return table;
}

}  // namespace

/// A developer's tool: writes all feedback to a file, after which it can be deleted online.
class FeedbackExporter final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("textLoading", textLoading)("path", path);
        fields("buttonExport", buttonExport)("buttonDelete", buttonDelete);
        fields("OnClickExport", &FeedbackExporter::OnClickExport);
        fields("OnClickDelete", &FeedbackExporter::OnClickDelete);
        fields("OnClickCopy", &FeedbackExporter::OnClickCopy)("Reload", &FeedbackExporter::Reload);
    }

private:
    void OnClickExport() {
        buttonExport->SetActive(false);
        textLoading->SetText("Downloading...");
        FirebaseDatabaseManager::DownloadDatabase(path,
                                                  Bind(this, &FeedbackExporter::OnDownloaded));
    }

    void OnDownloaded(const Snapshot* tree) {
        if (!tree) return Fail("Download failed!", *buttonExport);
        // The routine takes its own copy of the tree, as it goes on after this callback has
        // returned.
        Run(IEExport(*tree));
    }

    Routine IEExport(Snapshot tree) {
        textLoading->SetText("Exporting...");
        // Gives the label a frame to be drawn before the table is built and written in one go.
        co_await NextFrame();
        if (!platform::Files::Write(fileName, Table(tree)))
            co_return Fail("Export failed!", *buttonExport);
        Log::Info("Export successed!");
        textLoading->SetText("<color=green>Export successed!</color>\n" + FilePath());
        buttonDelete->SetActive(true);
    }

    void OnClickDelete() {
        buttonDelete->SetActive(false);
        textLoading->SetText("<color=red>Deleting...");
        FirebaseDatabaseManager::DeleteDatabase(path, Bind(this, &FeedbackExporter::OnDeleted));
    }

    void OnDeleted(bool isDeleted) {
        isDeleted ? textLoading->SetText("<color=red>Deleted!")
                  : Fail("Delete failed!", *buttonDelete);
    }

    // `button` belongs to the step that failed and is shown again for another try.
    void Fail(const std::string& status, Node& button) {
        textLoading->SetText("<color=red>" + status);
        button.SetActive(true);
    }

    void OnClickCopy() { platform::Clipboard::SetText(FilePath()); }
    void Reload() { ScenesManager::ReloadScene(); }

    Ref<Label> textLoading;
    Ref<Node> buttonExport;
    Ref<Node> buttonDelete;
    std::string path = FeedbackMessage::root;
};

REGISTER_COMPONENT(FeedbackExporter);
