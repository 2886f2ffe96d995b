/*
 * Presses the buttons of the account popup and reads the words it shows. The scene is built with a
 * backup document written into the popup, so a restore needs no account or network.
 */
#include "data/save/data_save_resources.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "screens/accounts/popup_sign_in_firebase.h"
#include "support/scene_test.h"

namespace {

/// The popup as a developer sets it up: with a document of its own, here one that is cut short.
class AccountPopupTest : public SceneTest {
protected:
    // The popup's initialiser has run before this body, so it can be set up here. The frames let
    // it settle before the first press.
    AccountPopupTest() {
        popup->Get<PopupSignInFirebase>()->Setup({});
        RunFrames(20);
    }

    void Press(const std::string& path) { popup->Find(path)->Get<Button>()->Click(); }
    std::string Words(const std::string& path) const {
        return popup->Find(path)->Get<Label>()->Words();
    }

    Ref<Node> popup = Build(R"(
Canvas: {}
children:
  Account:
    extends: UI/Popup/Popup Account
    PopupSignInFirebase: {jsonDatas: '{"DataBackupResources": {"gold": 5, "ru'}
)")
                          ->Find("Account");
};

TEST_F(AccountPopupTest, ADocumentCutShortIsReportedAndChangesNothing) {
    // The cut document holds 5 gold before the break, so a restore that kept what it could read
    // would show 5 and not 77.
    DataSaveResources::Gold.Set(77);
    Press("Window/Body/Copies/Restore");
    ASSERT_TRUE(RunUntil([&] { return popup->Find("Toast")->IsShown(); }));
    EXPECT_EQ(Words("Toast/Text"), "Could not restore. Your progress is unchanged.");
    EXPECT_EQ(DataSaveResources::Gold(), 77);
    EXPECT_NE(TakeLog().find("could not be parsed"), std::string::npos);
}

TEST_F(AccountPopupTest, AnAnonymousPlayerIsWarnedThatThereIsNoWayBack) {
    Press("Window/Body/SignOut");
    EXPECT_NE(Words("Leave/Window/Body/Info").find("anonymous"), std::string::npos);
}

}  // namespace
