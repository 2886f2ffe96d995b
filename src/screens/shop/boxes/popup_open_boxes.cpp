/*
 * Plays the opening of boxes whose gifts are already credited. Setup rolls them and counts the
 * quests, then either shows everything at once for a bulk opening or starts the routine that goes
 * box by box. The routine waits on three things in turn: the advert, the skeleton's event and the
 * closing of the card popup. Skipping, bulk and the end of a tenfold opening meet in
 * ShowAllRewards, whose popup closes this screen.
 */
#include "screens/shop/boxes/popup_open_boxes.h"

#include "app/events.h"
#include "engine/animation/skeleton.h"
#include "engine/text/label.h"
#include "platform/online/adverts.h"
#include "screens/rewards/quests/quest_rules.h"
#include "screens/shop/boxes/box_family.h"
#include "ui/frame/popup_collect_gifts.h"

REGISTER_COMPONENT(PopupOpenBoxes);

namespace {

constexpr float idleSeconds = 1;
// From one card to the next.
constexpr float dealSeconds = 0.08f;
constexpr float quickDealSeconds = 0.02f;

void CountForQuests(int boxes) {
    if (QuestRules::AddDailyQuestProgress(DailyQuest::OpenBoxes, boxes)) {
        Events::Post(EventID::OnCheckQuest);
    }
    if (QuestRules::AddWeeklyQuestProgress(WeeklyQuest::OpenBoxes, boxes)) {
        Events::Post(EventID::OnCheckQuest);
    }
}

}  // namespace

void PopupOpenBoxes::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("allBoxSkeletons", allBoxSkeletons)("fxOpen", fxOpen);
    fields("popupCollectGifts", popupCollectGifts)("btnSkip", btnSkip)("textCount", textCount);
    fields("OnClickSkip", &PopupOpenBoxes::OnClickSkip);
}

void PopupOpenBoxes::Wake() {
    for (const auto& box : allBoxSkeletons) {
        // The flag is only raised here, so other events of the animation cannot clear it before
        // the routine looks.
        box->onEvent.Set(this, [this](const std::string& name) { isOpened |= name == "Fx"; });
    }
}

void PopupOpenBoxes::Setup(TypeBoxEquipment typeBox, int openCount) {
    // Rolls and credits everything in this line. What follows is display, so leaving early costs
    // the player nothing.
    opening.emplace(typeBox, openCount);
    CountForQuests(opening->BoxCount());
    const bool isBulk = openCount > 1;
    const int family = BoxFamilyOf(typeBox);
    // The effect follows the family alone, but a bulk opening hides both skeletons, as no box is
    // played.
    for (int other = 0; other < std::ssize(fxOpen); ++other) {
        fxOpen[other]->SetActive(other == family);
        allBoxSkeletons[other]->node->SetActive(other == family && !isBulk);
    }
    btnSkip->SetActive(typeBox == TypeBoxEquipment::RaceX10);
    textCount->node->SetActive(btnSkip->IsActive());
    // Closes cards left from an earlier opening; the routine takes an active popup for one still
    // being read.
    popupCollectGifts->node->SetActive(false);
    Show();
    if (isBulk) return ShowAllRewards();
    Restart(sequence, IEOpenBoxes(allBoxSkeletons[family]));
}

Routine PopupOpenBoxes::IEOpenBoxes(Ref<Skeleton> box) {
    for (int number = 1; number <= opening->BoxCount(); ++number) {
        textCount->SetText(Format("{0}/{1}", number, opening->BoxCount()));
        box->Play("Idle", true);
        // An advert pays a moment before it closes.
        co_await While([] { return platform::Advert::OnScreen() != nullptr; });
        co_await Seconds(idleSeconds);
        // Cleared before Play, or the previous box's event would end the wait at once.
        isOpened = false;
        box->Play("Open");
        co_await Until([this] { return isOpened; });
        // The cards add up: box 1 of a tenfold purchase shows 12 bonus gifts and 6 rolls, box 2
        // shows 24 cards, and box 10 all 72.
        popupCollectGifts->Setup(opening->GiftsOfBoxes(number), {}, dealSeconds,
                                 /*displayOnly=*/true);
        co_await While([this] { return popupCollectGifts->node->IsActive(); });
    }
    // A single box has shown its whole content by now, so it needs no summary.
    opening->BoxCount() > 1 ? ShowAllRewards() : OnClickButtonExit();
}

void PopupOpenBoxes::OnClickSkip() {
    // Otherwise the routine would carry on with the next box and set up the same popup over the
    // full list.
    sequence.Stop();
    ShowAllRewards();
}

void PopupOpenBoxes::ShowAllRewards() {
    btnSkip->SetActive(false);
    textCount->node->SetActive(false);
    popupCollectGifts->Setup(
        opening->Gifts(), [this] { OnClickButtonExit(); }, quickDealSeconds,
        /*displayOnly=*/true);
}
