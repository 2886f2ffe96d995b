/*
 * Runs the account popup: signing in and out, backup and restore, and the display of who is signed
 * in. A service call usually starts with the loading overlay and ends in a handler that takes it
 * away and shows a toast. SetupUser is the hub after a sign-in: it writes the account into the
 * save, refreshes the labels and asks for the online backup date. Answers may come after the popup
 * has closed, so the lambdas that wait for them hold a Ref and check it, and delayed steps run on
 * DataBackup, which outlives scenes.
 */
#include "screens/accounts/popup_sign_in_firebase.h"

#include "app/language/language_manager.h"
#include "app/my_library.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "app/string_formats.h"
#include "data/save/data_save_profile.h"
#include "engine/engine.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "platform/build_settings.h"
#include "screens/accounts/backup/data_backup.h"
#include "screens/accounts/player_identity.h"
#include "screens/accounts/rank_loading.h"
#include "screens/accounts/result_toast.h"
#include "services/online/firebase_authentication_manager.h"
#include "services/online/firebase_database_manager.h"
#include "ui/frame/popup_notice.h"

REGISTER_COMPONENT(PopupSignInFirebase);

namespace Accounts = FirebaseAuthenticationManager;
using DataSaveProfile::LastBackupDate;
using DataSaveProfile::UserId;
using language::LanguageManager::GetText;

namespace {

/// In real seconds: the overlay never just flickers.
constexpr float shortWait = 0.2f;

Routine IEWaitOneFrame(std::function<void()> action) {
    // Waits for shortWait, about twelve frames at 60 per second, not a single one.
    co_await RealSeconds(shortWait);
    action();
}

/// Also when the popup is closed meanwhile, which ends its own routines.
void CallShortly(std::function<void()> action) {
    DataBackup::Instance()->Run(IEWaitOneFrame(std::move(action)));
}

/// Empty for anything but a date text.
std::string Readable(const std::string& dateText) {
    const auto date = platform::DateTime::FromBinaryText(dateText);
    return date ? date->ToLocalTime().Format(StringFormats::dateAndTime) : "";
}

void RestartGame() {
    LoadingManager::CloseScene(false, [] { ScenesManager::LoadScene(Scene::Logon); });
}

void WipeAndQuit() {
    PlayerPreferences::DeleteAll();
    LoadingManager::CloseScene(false, [] {
        PlayerPreferences::DeleteAll();  // the menu ran on while the cover closed
        Engine::RequestQuit();
    });
}

}  // namespace

void PopupSignInFirebase::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("parentUser", parentUser)("parentGuest", parentGuest);
    fields("parentAnonymous", parentAnonymous)("parentSignOut", parentSignOut);
    fields("textName", textName)("textId", textId)("textLastBackup", textLastBackup);
    fields("textVersion", textVersion)("textSignIn", textSignIn)("btnRestore", btnRestore);
    fields("toast", toast)("loading", loading)("popupSignOut", popupSignOut);
    fields("jsonDatas", jsonDatas);
    fields("OnClickSignInGoogle", &PopupSignInFirebase::OnClickSignInGoogle);
    fields("OnClickSignAnonymously", &PopupSignInFirebase::OnClickSignAnonymously);
    fields("OnClickBackup", &PopupSignInFirebase::OnClickBackup);
    fields("OnClickRestore", &PopupSignInFirebase::OnClickRestore);
    fields("OnClickSignOut", &PopupSignInFirebase::OnClickSignOut);
}

void PopupSignInFirebase::Wake() {
    if (IsHasAnonymous()) SignInCode.Set(Anonymous);
    Accounts::Initialize();
    textVersion->SetText(GetText("txt_version") + ": " + platform::Settings().version);
    loading->onForceBack = [this] { OnClickButtonExit(); };
}

void PopupSignInFirebase::OnEnable() {
    Popup::OnEnable();
    toast->node->SetActive(false);
    loading->Off();
}

void PopupSignInFirebase::Setup(std::function<void()> exitAction) {
    onExit = std::move(exitAction);
    Show();
    // The plain label stands until SetupUser finds out whether the account is linked; without a
    // user it stays.
    ShowSignInLabel(false);
    Accounts::GetUser() ? SetupUser() : CheckParentActive();
}

// What it shows

void PopupSignInFirebase::CheckParentActive() {
    // GamesPlatform counts as signed in either way, other codes but SignedOut only where
    // IsHasAnonymous holds. The saved code can be GamesPlatform while there is no user: then the
    // sign-out part and the guest part show together.
    const bool isSignedIn =
        SignInCode() == GamesPlatform || (IsHasAnonymous() && SignInCode() != SignedOut);
    parentAnonymous->SetActive(!isSignedIn && IsHasAnonymous());
    parentSignOut->SetActive(isSignedIn);
    parentUser->SetActive(isSignedIn && Accounts::GetUser());
    parentGuest->SetActive(!parentUser->IsActive());
}

void PopupSignInFirebase::ShowSignInLabel(bool isLinked) {
    const std::string label = GetText("txt_sign_in_with") + " " + GetText("txt_games_platform");
    textSignIn->SetText(isLinked ? label + " <i>(" + GetText("txt_linked") + ")</i>" : label);
}

void PopupSignInFirebase::SetupUser() {
    const std::optional<platform::User>& user = Accounts::GetUser();
    // A failed sign-in can leave no user, and then what is shown stays as it was.
    if (!user) return;
    // Must come first: NameIfNameless and IdLine read the id, and DocumentPath below is built from
    // it. Likewise, CheckParentActive reads the code set next.
    UserId.Set(user->id);
    SignInCode.Set(user->IsAnonymous() ? Anonymous : GamesPlatform);
    PlayerIdentity::NameIfNameless("Unknow");
    PlayerIdentity::RefreshCountry();
    textName->SetText(PlayerIdentity::NameLine());
    textId->SetText(PlayerIdentity::IdLine());
    ShowSignInLabel(user->HasProvider(platform::Auth::gamesProviderId));
    CheckParentActive();

    // Fetches the date alone, not the whole document.
    FirebaseDatabaseManager::DownloadDatabase(
        DataBackup::DocumentPath() + "/DataBackupProfile/lastBackupDate",
        Bind(this, &PopupSignInFirebase::OnLastBackupRead));
}

void PopupSignInFirebase::OnLastBackupRead(const platform::Snapshot* date) {
    // There are three cases: a stored date is shown and allows a restore, an answer without a
    // value reads None, and a null pointer reads Error. The last two keep the restore button off.
    const bool hasBackup = date && date->Exists();
    ShowLastBackup(hasBackup ? Readable(date->Value()) : date ? "None" : "Error");
    btnRestore->interactable = hasBackup;
}

void PopupSignInFirebase::ShowLastBackup(const std::string& when) {
    textLastBackup->SetText(GetText("txt_date_backup") + ": " + when);
}

// Signing in

void PopupSignInFirebase::OnClickSignInGoogle() {
    const std::optional<platform::User>& user = Accounts::GetUser();
    // An account that is not anonymous is reported as signed in without asking again; an anonymous
    // user goes on to the games sign-in.
    if (user && !user->IsAnonymous()) return OnSignInAnswered(true);
    SignInWith(Accounts::SignInWithGooglePlayGames);
}

void PopupSignInFirebase::OnClickSignAnonymously() { SignInWith(Accounts::SignInAnonymously); }

void PopupSignInFirebase::SignInWith(void (*signIn)(Answer)) {
    loading->SetLoadingStatus();
    signIn(Bind(this, &PopupSignInFirebase::OnSignInAnswered));
}

void PopupSignInFirebase::OnSignInAnswered(bool isSignedIn) {
    if (!IsLive()) return;
    loading->Off();
    SetupUser();
    toast->DisplayResuft(isSignedIn ? "txt_signin_successed" : "txt_signin_failed", isSignedIn);
}

// Runs `work` at once when there is a user, otherwise after a sign-in that succeeded. The overlay
// is still on when `work` starts, and the callback from Reporter takes it down. After a failed
// sign-in OnSignInAnswered does that, and `work` is not run.
void PopupSignInFirebase::EnsureSignedIn(std::function<void()> work) {
    loading->SetLoadingStatus();
    if (const std::optional<platform::User>& user = Accounts::GetUser()) {
        // The save can lack the id while the service still knows the user, and without it OnBackup
        // would answer false.
        if (UserId().empty()) UserId.Set(user->id);
        return work();
    }
    Accounts::SignInWithGooglePlayGames([self = Ref(this), work](bool isSignedIn) {
        // A player who gave up waiting no longer expects the work to be done.
        if (!self || !self->loading->IsLive()) return;
        if (!isSignedIn) return self->OnSignInAnswered(false);
        self->SetupUser();
        work();
    });
}

// Backup and restore

void PopupSignInFirebase::OnClickBackup() {
    if (IsHasAnonymous()) return;
    const auto showDate = [self = Ref(this)](bool isStored) {
        if (!self || !isStored) return;
        self->ShowLastBackup(Readable(LastBackupDate()));
        self->btnRestore->interactable = true;
    };
    EnsureSignedIn([this, showDate] {
        LastBackupDate.Set(MyLibrary::NowText());  // first, so that the document carries it
        DataBackup::OnBackup(Reporter("txt_backup_successed", "txt_backup_failed", showDate));
    });
}

void PopupSignInFirebase::OnClickRestore() {
    // With IsHasAnonymous no sign-in is asked for. OnRestore takes `jsonDatas` if it holds text,
    // and otherwise the online document of the saved id.
    if (!IsHasAnonymous()) return EnsureSignedIn([this] { DoRestore(); });
    loading->SetLoadingStatus();
    DoRestore();
}

void PopupSignInFirebase::DoRestore() {
    // The result is ignored: the game restarts after a failure too. The date is read again because
    // the restore may have replaced it with the document's.
    const auto restart = [self = Ref(this)](bool) {
        if (self && !LastBackupDate().empty()) self->ShowLastBackup(Readable(LastBackupDate()));
        RestartGame();
    };
    DataBackup::Instance()->OnRestore(
        Reporter("txt_restore_successed", "txt_restore_failed", restart), jsonDatas);
}

// The callback it returns waits a moment, takes the overlay down and hands `followUp` to the
// toast. With the popup closed or gone there is no toast and `followUp` is called directly, so a
// restore still restarts the game. The keys are copied, because the answer comes after Reporter
// has returned.
PopupSignInFirebase::Answer PopupSignInFirebase::Reporter(std::string goodKey, std::string badKey,
                                                          Answer followUp) {
    return [=, self = Ref(this)](bool isGood) {
        CallShortly([=] {
            if (!self || !self->IsLive()) return followUp(isGood);
            self->loading->Off();
            self->toast->DisplayResuft(isGood ? goodKey : badKey, isGood,
                                       [=] { followUp(isGood); });
        });
    };
}

// Signing out

void PopupSignInFirebase::OnClickSignOut() {
    std::string notice = GetText("txt_confirm_delete");
    if (SignInCode() == Anonymous) {
        notice += "\n<color=red><i>(" + GetText("txt_notice_anonymous_delete") + ")</i></color>";
    }
    popupSignOut->Setup(notice, [this](bool isConfirmed) {
        if (isConfirmed) SignOut();
    });
}

void PopupSignInFirebase::SignOut() {
    loading->SetLoadingStatus();
    Accounts::SignOut();
    // The wipe does not depend on the popup, only the labels do. They are refreshed after it, so
    // that CheckParentActive reads the sign-in code as the wipe left it.
    CallShortly([self = Ref(this)] {
        WipeAndQuit();
        if (!self) return;
        self->ShowSignInLabel(false);
        self->CheckParentActive();
    });
}
