/*
 * Shows two entries, each with a hint and a lock, and leads on to their boards. OnCheck refreshes
 * both whenever the board opens and again when the sign-in popup calls back. The arena needs its
 * stage and a signed-in player, the challenges only their stage; the click handlers test this
 * again instead of relying on the locks.
 */
#include "app/language/language_manager.h"
#include "data/balance/data_balance_features.h"
#include "data/save/data_save_profile.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/accounts/popup_sign_in_firebase.h"
#include "ui/frame/board_ui_manager.h"

using language::LanguageManager::GetText;

/// The hub that leads to the arena and to the challenges.
class BoardTournament final : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("textArena", textArena)("textChallenges", textChallenges);
        fields("lockArena", lockArena)("lockChallenges", lockChallenges)("popupSignIn",
                                                                         popupSignIn);
        fields("OnClickOpenArena", &BoardTournament::OnClickOpenArena);
        fields("OnClickOpenChallange", &BoardTournament::OnClickOpenChallange);
        fields("OnClickButtonExit", &BoardTournament::OnClickButtonExit);
    }

    void SetActive(BoardData board) override {
        BoardObject::SetActive(board);
        if (board.isActived) OnCheck();
    }

private:
    static bool IsSignedIn() { return !DataSaveProfile::UserId().empty(); }

    static void ShowEntry(Label& hint, Node& lock, bool isUnlocked, int stage, const char* tipKey) {
        // The lock's hint wins over the tip: a signed-out player learns about the arena's sign-in
        // only once its stage is reached.
        hint.SetText(isUnlocked ? GetText(tipKey) : Format(GetText("txt_unlock_at_stage"), stage));
        lock.SetActive(!isUnlocked);
    }

    void OnCheck() {
        using namespace DataBalanceFeatures;
        ShowEntry(*textArena, *lockArena, IsArenaUnlocked(), StageUnlockArena,
                  IsSignedIn() ? "txt_arena_tip" : "txt_arena_need_backup");
        ShowEntry(*textChallenges, *lockChallenges, IsChallangeUnlocked(), StageUnlockChallange,
                  "txt_challenges_tip");
    }

    void OnClickOpenArena() {
        if (!DataBalanceFeatures::IsArenaUnlocked()) return;
        if (IsSignedIn()) return GoTo(BoardNames::boardArena);
        // The id is tested again in the callback, so the player moves on only if the sign-in gave
        // one. OnCheck comes first, because the arena's hint depends on the same id and must be
        // right if the player stays here.
        popupSignIn->Setup([this] {
            OnCheck();
            if (IsSignedIn()) GoTo(BoardNames::boardArena);
        });
    }

    void OnClickOpenChallange() {
        if (DataBalanceFeatures::IsChallangeUnlocked()) GoTo(BoardNames::boardChallenges);
    }

    void OnClickButtonExit() { GoTo(BoardNames::boardHome); }

    static void GoTo(const char* board) {
        BoardUIManager::SwitchBoard(BoardNames::boardTournament, board);
    }

    Ref<Label> textArena;
    Ref<Label> textChallenges;
    Ref<Node> lockArena;
    Ref<Node> lockChallenges;
    Ref<PopupSignInFirebase> popupSignIn;
};

REGISTER_COMPONENT(BoardTournament);
