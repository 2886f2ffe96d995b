/*
 * Draws one quest row and plays its changes. `SetQuest` stores the status and handlers, sets the
 * still parts and starts a routine that draws the progress last seen, runs it up to the present
 * one and then settles the buttons. `Clear` fades the row to its collected look in a second
 * routine, which the board waits on through `IsClearing`. The summary variant keeps this flow and
 * overrides only how progress is drawn, as points instead of a bar.
 */
#include "screens/rewards/quests/quest_element.h"

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "screens/rewards/reward_views.h"

REGISTER_COMPONENT(QuestElement, QuestSummary);

void QuestElement::Describe(Fields& fields) {
    fields("imageProgress", imageProgress)("textProgress", textProgress)("textName", textName);
    fields("textGo", textGo)("buttonGo", buttonGo)("buttonClaim", buttonClaim);
    fields("parentGifts", parentGifts)("collectedGroup", collectedGroup)("progressGroup",
                                                                         progressGroup);
    fields("OnClickGo", &QuestElement::OnClickGo)("OnClickClaim", &QuestElement::OnClickClaim);
}

void QuestElement::SetQuest(const QuestStatus& status, Handler onGo, Handler onClaim) {
    quest = status;
    onClickGo = std::move(onGo);
    onClickClaim = std::move(onClaim);
    // A fade left over from an earlier claim would go on changing the alphas that are set below.
    clearing.Stop();

    textName->SetText(quest.name);
    textGo->SetText(
        language::LanguageManager::GetText(quest.isCanGo ? "txt_go" : "txt_incomplete"));
    buttonGo->Get<Group>()->grey = quest.isCanGo ? 0 : 1;
    // The label may be absent from a row, so it is tested before use.
    if (textProgress) {
        textProgress->SetText(Format("{0}/{1}", quest.progress, quest.target));
        textProgress->color = quest.progress < quest.target ? Color{} : Color::Rgb(0x00ff00);
    }
    RewardViews::ShowGifts(*parentGifts, quest.gifts);
    SetCollectedLook(quest.isCollected ? 1 : 0);
    Restart(running, IEUpdateProgress());
}

Routine QuestElement::IEUpdateProgress() {
    SetProcess(quest.shownProgress);
    // Buttons follow the shown value until the run ends. With 2 shown, 5 reached and a target of
    // 5, the claim button appears only once the bar is full.
    ShowButtons(quest.shownProgress);
    if (quest.shownProgress < quest.progress) co_await IERunProgress();
    ShowButtons(quest.progress);
}

void QuestElement::SetProcess(int value) {
    // The cast keeps the fraction: 3 of 5 gives 0.6, where whole numbers would give 0.
    imageProgress->amount = static_cast<float>(value) / quest.target;
}

Routine QuestElement::IERunProgress() {
    constexpr int frames = 24;
    for (int frame = 1; frame <= frames; ++frame) {
        co_await NextFrame();
        imageProgress->amount =
            Lerp(static_cast<float>(quest.shownProgress), static_cast<float>(quest.progress),
                 static_cast<float>(frame) / frames) /
            quest.target;
    }
}

void QuestElement::Clear() {
    // Set before the buttons are updated, which hides both. A progress run that ends later also
    // reads it and so cannot bring the claim button back.
    quest.isCollected = true;
    ShowButtons(quest.progress);
    Restart(clearing, IEClear());
}

Routine QuestElement::IEClear() {
    // A full fade takes about a sixth of a second of real time.
    constexpr float fadePerSecond = 6;
    while (collectedGroup->alpha < 1) {
        SetCollectedLook(MoveTowards(collectedGroup->alpha, 1, fadePerSecond * Time::realDelta));
        co_await NextFrame();
    }
}

void QuestElement::ShowButtons(int value) {
    buttonGo->SetActive(!quest.isCollected && value < quest.target);
    buttonClaim->SetActive(!quest.isCollected && value >= quest.target);
}

void QuestElement::SetCollectedLook(float share) {
    collectedGroup->alpha = share;
    progressGroup->alpha = 1 - share;
}

void QuestSummary::Describe(Fields& fields) {
    QuestElement::Describe(fields);
    fields("parentPoints", parentPoints);
}

void QuestSummary::SetQuest(const QuestStatus& status, Handler onGo, Handler onClaim) {
    // The points must be showing before the base call, which starts the routine that fills them.
    RewardViews::ShowChildren(*parentPoints, status.target);
    QuestElement::SetQuest(status, std::move(onGo), std::move(onClaim));
    textName->color = quest.progress < quest.target ? Color{} : RewardViews::yellow;
}

void QuestSummary::SetProcess(int value) {
    for (int index = 0; index < quest.target; ++index) SetPoint(index, index < value, false);
}

Routine QuestSummary::IERunProgress() {
    // Lights only the points not yet seen, 0.2 seconds apart: from 1 to 3, those at index 1 and 2.
    for (int index = quest.shownProgress; index < quest.progress; ++index) {
        SetPoint(index, true, true);
        Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects,
                                       AllClipName::Sfx_CollectCoin);
        co_await Seconds(0.2f);
    }
}

void QuestSummary::SetPoint(int index, bool isFilled, bool isHighlighted) {
    const Ref<Node> point = parentPoints->Child(index);
    point->Find("Highlight")->SetActive(isHighlighted);
    point->Find("Filled")->SetActive(isFilled);
}
