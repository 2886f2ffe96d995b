/*
 * Fills in the about text and answers the buttons that need code: leaving, the link to the other
 * games, and support, which it hands to the home board's mail.
 */
#include "app/language/language_manager.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "platform/build_settings.h"
#include "platform/system/links.h"
#include "screens/flow/menu/home/board_home.h"
#include "ui/frame/board_ui_manager.h"

/// A hub over the profile. Most of its buttons only show one of its popups, which the template
/// does by itself.
class BoardSettings final : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("textAbout", textAbout);
        fields("OnClickButtonExit", &BoardSettings::OnClickButtonExit);
        fields("OnPressedButtonOurGames", &BoardSettings::OnPressedButtonOurGames);
        fields("OnPressedButtonSupport", &BoardSettings::OnPressedButtonSupport);
    }

    void Wake() override {
        // Argument 0 is the version and argument 1 the company name, so a translation may place
        // them in either order. Setting the text once is enough, as confirming another language
        // loads the scene again.
        textAbout->SetText(Format(language::LanguageManager::GetText("txt_about_info"),
                                  platform::Settings().version, platform::Settings().companyName));
    }

private:
    // Closes only this board and switches to no other.
    void OnClickButtonExit() { BoardUIManager::CloseBoard(BoardNames::boardSettings); }
    void OnPressedButtonOurGames() { platform::Links::Open(platform::Settings().moreGamesLink); }
    void OnPressedButtonSupport() { BoardHome::SendMail(); }

    Ref<Label> textAbout;
};

REGISTER_COMPONENT(BoardSettings);
