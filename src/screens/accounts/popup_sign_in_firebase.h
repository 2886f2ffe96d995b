#pragma once

#include "data/save/saved.h"
#include "ui/frame/popup.h"

class Button;
class Label;
class PopupNoticeText;
class RankLoading;
class ResultToast;
namespace platform {
class Snapshot;
}

/// The account popup: sign in, back up, restore, sign out. A restore restarts the game at the
/// logon scene; signing out wipes the save and quits.
class PopupSignInFirebase : public Popup {
public:
    enum SignIn { SignedOut, Anonymous, GamesPlatform };
    static constexpr Saved<int> SignInCode{
        .key = "IS_SIGNED_IN", .fallback = SignedOut, .range = SavedRange::OneOf(3, SignedOut)};

    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;

    /// Shows it. A sign-in leaves its id in `DataSaveProfile::UserId`.
    void Setup(std::function<void()> onExit);

private:
    using Answer = std::function<void(bool)>;

    bool IsHasAnonymous() const { return !jsonDatas.empty(); }
    void CheckParentActive();
    void ShowSignInLabel(bool isLinked);
    void SetupUser();
    void OnLastBackupRead(const platform::Snapshot* date);
    void ShowLastBackup(const std::string& when);

    void OnClickSignInGoogle();
    void OnClickSignAnonymously();
    void SignInWith(void (*signIn)(Answer));
    void OnSignInAnswered(bool isSignedIn);
    /// Under the overlay: signs in if need be, then runs `work`, or else says that it could not.
    void EnsureSignedIn(std::function<void()> work);

    void OnClickBackup();
    void OnClickRestore();
    void DoRestore();
    /// For a request's answer: ends the overlay with one of the two texts, then runs `followUp`.
    /// If the popup has been closed by then, that runs at once.
    Answer Reporter(std::string goodKey, std::string badKey, Answer followUp);

    void OnClickSignOut();
    void SignOut();

    Ref<Node> parentUser;
    Ref<Node> parentGuest;  // takes the place of `parentUser`
    Ref<Node> parentAnonymous;
    Ref<Node> parentSignOut;
    Ref<Label> textName;
    Ref<Label> textId;
    Ref<Label> textLastBackup;
    Ref<Label> textVersion;
    Ref<Label> textSignIn;
    Ref<Button> btnRestore;
    Ref<ResultToast> toast;
    Ref<RankLoading> loading;
    Ref<PopupNoticeText> popupSignOut;
    /// For developers: a backup to restore in place of the online one, with no account.
    std::string jsonDatas;
};
