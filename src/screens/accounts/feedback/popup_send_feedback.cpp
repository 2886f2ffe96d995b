/*
 * Shows a form that stops the game while it is open, and uploads what was typed with the time and
 * the place in the game. Opening remembers two time scales and sets them to zero, sending or
 * leaving starts the hide animation, and OnHide gives the scales back. `before` spans all of that,
 * while `isOpen` ends with the first click that closes the form.
 */
#include "app/string_formats.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/text/text_input.h"
#include "engine/ui/button.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "screens/accounts/feedback/feedback_message.h"
#include "services/online/firebase_database_manager.h"

namespace {

// Campaign stage 3 in mode 1 gives Play_Stage3_Mode1; outside the Play scene it is None.
std::string Subject() {
    if (Scenes::Current() != "Play") return "None";
    switch (GameSetup::GameMode) {
        case GameMode::Campaign:
            return Format("Play_Stage{0}_Mode{1}", GameCampaignSetup::StageIndex,
                          GameCampaignSetup::StageMode);
        case GameMode::Challenge:
            return Format("Play_Challenge{0}_Lv{1}", GameChallengeSetup::challenge,
                          GameChallengeSetup::level);
        default: return "Play_Other";
    }
}

void Send(const std::string& text) {
    const platform::DateTime now = platform::Clock::Now();
    std::string version = platform::Settings().version;
    // A database key may not hold a dot: 1.2.0 goes under Version1_2_0.
    std::ranges::replace(version, '.', '_');
    FirebaseDatabaseManager::UploadDatabaseObj(
        FeedbackMessage::root +
            Format("/Version{0}/{1}/{2}", version, platform::Device().uniqueId, now.ToBinaryText()),
        FeedbackMessage{Subject(), text, now.Format(StringFormats::dateAndTime)});
}

}  // namespace

/// A form for a message to the makers. Its animation opens and closes it, and the game stands
/// still in between.
class PopupSendFeedback final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("inputField", inputField)("animator", animator)("buttonMessage", buttonMessage);
        fields("OnClickOpen", &PopupSendFeedback::OnClickOpen);
        fields("OnClickExit", &PopupSendFeedback::OnClickExit);
        fields("OnClickSend", &PopupSendFeedback::OnClickSend)("OnHide",
                                                               &PopupSendFeedback::OnHide);
    }

    void OnEnable() override { Run(IEWatchConnection()); }
    // Without this, a form switched off before its OnHide would leave the game standing still.
    void OnDisable() override { OnHide(); }

private:
    struct Speeds {
        float timeScale;
        float gameTs;
    };

    Routine IEWatchConnection() {
        while (true) {
            buttonMessage->interactable = FirebaseDatabaseManager::CanActive();
            // In real time, because a scaled wait would not end while the form holds the scale at
            // zero.
            co_await RealSeconds(0.2f);
        }
    }

    static void SetSpeeds(Speeds speeds) {
        Time::SetScale(speeds.timeScale);
        GameTimer::RawTimeScale = speeds.gameTs;
    }

    void OnClickOpen() {
        // While the form is open or fading the scales are already 0. Saving them again would make
        // OnHide restore 0 instead of, say, 1.
        if (before) return;
        before = Speeds{Time::Scale(), GameTimer::RawTimeScale};
        SetSpeeds({0, 0});
        isOpen = true;
        inputField->SetText("");
        animator->SetTrigger("Active");
    }

    void OnClickExit() {
        if (std::exchange(isOpen, false)) animator->SetTrigger("Hide");
    }

    void OnClickSend() {
        // `isOpen` keeps a second click during the fade from sending the text again.
        if (isOpen && !inputField->Text().empty()) Send(inputField->Text());
        OnClickExit();
    }

    void OnHide() {
        // Emptied as it is read, so that OnDisable after a finished hide does not put old speeds
        // over newer ones.
        if (const auto speeds = std::exchange(before, {})) SetSpeeds(*speeds);
    }

    Ref<TextInput> inputField;
    Ref<Animator> animator;
    Ref<Button> buttonMessage;

    /// Held until the form has gone.
    std::optional<Speeds> before;
    /// False already while it fades.
    bool isOpen = false;
};

REGISTER_COMPONENT(PopupSendFeedback);
