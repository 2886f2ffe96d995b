/*
 * Draws the player's profile: the account, the avatar, the squadrons and the play totals. The
 * board keeps no copy of those values, so showing it reads them all again from the save. While it
 * stays open, the avatar, name and sign-in popups each get a callback that redraws just the user
 * part. Every squadron is drawn by its own component, which looks up the saved ids in the default
 * data and shows a blank where an id has no entry there.
 */
#include "data/balance/data_balance_play.h"
#include "data/data_common.h"
#include "data/resource_paths.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_profile.h"
#include "engine/animation/skeleton.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "platform/system/clipboard.h"
#include "screens/accounts/frame_avatar.h"
#include "screens/accounts/player_identity.h"
#include "screens/accounts/popup_sign_in_firebase.h"
#include "screens/accounts/profile/popup_edit_nickname.h"
#include "screens/accounts/profile/popup_user_avatar.h"
#include "ui/frame/board_ui_manager.h"

using namespace DataSaveProfile;

/// A squadron on the profile: its ship between the items of its two sides.
class ProfileSquadron final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("ship", ship)("blank", blank)("left", left)("right", right);
    }

    // An id that the default ship data lacks counts as no ship: the blank is shown and the
    // skeleton keeps its old figure, hidden. The items of both sides are drawn either way.
    void Show(const SaveSquadron& squadron) {
        const bool hasShip =
            DataSaveEquipments::DefaultSpaceshipDatas().contains(squadron.idSpaceship);
        blank->SetActive(!hasShip);
        ship->node->SetActive(hasShip);
        if (hasShip) {
            ship->SetData(Resources::Template(ResourcePaths::FuselageFigure(squadron.idSpaceship)));
            ship->Play("IdleHome", true);
        }
        ShowSide(left, squadron.leftEquipments);
        ShowSide(right, squadron.rightEquipments);
    }

private:
    /// Each slot's card covers the picture of its kind.
    static void ShowSide(const std::vector<Ref<Node>>& slots, const std::vector<int>& ids) {
        const SpriteTable& cards = DataCommon::Instance()->allSpriteEquipments->allRankSprites;
        for (size_t slot = 0; slot < slots.size(); ++slot) {
            // The slots drive the loop, so `ids` needs at least as many entries as there are
            // slots, or `at` throws. Extra ids are ignored: with 2 slots and the ids {7, 0, 9},
            // the 9 is not looked at.
            const Equipment* item = DataSaveEquipments::DefaultDatas().Find(ids.at(slot));
            const Ref<Node> card = slots[slot]->Find("Card");
            // An id with no item hides the card, which uncovers the picture below it.
            card->SetActive(item != nullptr);
            if (!item) continue;
            // The background tells the rarity and the icon tells the item, so two items of one
            // rarity share a card.
            card->Get<Image>()->SetSprite(SpriteAt(cards, item->rarity));
            card->Find("Icon")->Get<Image>()->SetSprite(DataSpaceship::ItemIcon(item->instanceId));
        }
    }

    Ref<SkeletonView> ship;
    Ref<Node> blank;
    // One node for each equipment slot. Each needs a child "Card" with an image, and that card a
    // child "Icon" with another.
    std::vector<Ref<Node>> left;
    std::vector<Ref<Node>> right;
};

/// Who the player is and how far they have come; the way to the account and the settings.
class BoardProfile final : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("parentAvatar", parentAvatar)("dotAvatar", dotAvatar)("parentInfo", parentInfo);
        fields("textName", textName)("textId", textId)("copied", copied);
        fields("suggestBackup", suggestBackup)("dotBackup", dotBackup)("squadrons", squadrons);
        fields("textStage", textStage)("textStars", textStars)("popupSignIn", popupSignIn);
        fields("popupUserAvatar", popupUserAvatar)("popupEditNickname", popupEditNickname);
        fields("OnClickButtonExit", &BoardProfile::OnClickButtonExit);
        fields("OnClickUserAvatar", &BoardProfile::OnClickUserAvatar);
        fields("OnClickSignIn", &BoardProfile::OnClickSignIn);
        fields("OnClickSettings", &BoardProfile::OnClickSettings);
        fields("OnClickEditName", &BoardProfile::OnClickEditName);
        fields("OnClickCopyId", &BoardProfile::OnClickCopyId);
    }

    void Wake() override { CheckDateUnlockAvatarAndFrame(); }

    // Hiding passes through here too and stops at the check, so the drawing is done only on
    // showing. The "copied" note is put away first, as it may still be on from the last visit.
    void SetActive(BoardData board) override {
        BoardObject::SetActive(board);
        if (!board.isActived) return;
        copied->SetActive(false);
        DisplayUserDatas();
        DisplaySquadronDatas();
        DisplayPlayDatas();
    }

private:
    // Runs on each showing and again as the callback of three popups, so it has to set both states
    // of every node rather than count on what was there before.
    void DisplayUserDatas() {
        FrameAvatar::ShowIn(parentAvatar, CurrentAvatar(), CurrentFrame(),
                            PlayerIdentity::RefreshCountry());
        dotAvatar->SetActive(PopupUserAvatar::IsHasNew());
        // An empty user id means signed out. The info and the backup hint are opposites, so one of
        // them shows at a time.
        const bool isSignedIn = !UserId().empty();
        parentInfo->SetActive(isSignedIn);
        suggestBackup->SetActive(!isSignedIn);
        dotBackup->SetActive(!isSignedIn);
        if (!isSignedIn) return;
        // Has to come before `NameLine` is read, so that a player without a name gets one first.
        PlayerIdentity::NameIfNameless("User_");
        textName->SetText(PlayerIdentity::NameLine());
        textId->SetText(PlayerIdentity::IdLine());
    }

    void DisplaySquadronDatas() {
        // A view's place in the list is its squadron's index in the save: the first view shows
        // squadron 0, the next squadron 1.
        for (int slot = 0; const auto& squadron : squadrons) {
            squadron->Show(DataSaveEquipments::GetSaveSquadron(slot++));
        }
    }

    void DisplayPlayDatas() {
        // Shows one more than the saved number, so a saved 4 reads 5.
        textStage->SetText(std::to_string(SaturatedSum(DataSavePlay::StageTarget(), 1)));
        textStars->SetText(std::to_string(DataBalancePlay::GetTotalPlayStar()));
    }

    void OnClickButtonExit() {
        BoardUIManager::SwitchBoard(BoardNames::boardProfile, BoardNames::boardHome);
    }
    void OnClickUserAvatar() {
        popupUserAvatar->Setup([this] { DisplayUserDatas(); });
    }
    void OnClickSignIn() {
        popupSignIn->Setup([this] { DisplayUserDatas(); });
    }
    void OnClickEditName() {
        popupEditNickname->Setup([this] { DisplayUserDatas(); });
    }
    // Opened rather than switched to: the settings lie over the profile, and leaving them only
    // closes them.
    void OnClickSettings() { BoardUIManager::OpenBoard(BoardNames::boardSettings); }

    void OnClickCopyId() {
        // Takes the bare id from the save, not the label's text, which `IdLine` has put together.
        platform::Clipboard::SetText(UserId());
        copied->SetActive(false);  // restarts its animation
        copied->SetActive(true);
    }

    Ref<Node> parentAvatar;
    Ref<Node> dotAvatar;
    Ref<Node> parentInfo;
    Ref<Label> textName;
    Ref<Label> textId;
    Ref<Node> copied;
    Ref<Node> suggestBackup;
    Ref<Node> dotBackup;
    std::vector<Ref<ProfileSquadron>> squadrons;
    Ref<Label> textStage;
    Ref<Label> textStars;
    Ref<PopupSignInFirebase> popupSignIn;
    Ref<PopupUserAvatar> popupUserAvatar;
    Ref<PopupEditNickname> popupEditNickname;
};

REGISTER_COMPONENT(ProfileSquadron, BoardProfile);
