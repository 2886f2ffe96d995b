/*
 * Draws one mission row of the campaign result from a name and a state, then starts its animation
 * and sound.
 */
#include "screens/flow/result/mission_sumary.h"

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(MissionSumary);

void MissionSumary::Describe(Fields& fields) {
    fields("textMission", textMission)("textValue", textValue);
    fields("checkDone", checkDone)("checkFail", checkFail)("star", star);
    fields("border", border)("borderSprites", borderSprites)("allTextColors", allTextColors);
}

void MissionSumary::Setup(std::string name, State state) {
    // The state is also the index: DoneBefore 0, NewlyDone 1, Missed 2. Reordering the enum would
    // mismatch the sprites and colours.
    border->SetSprite(borderSprites[state]);
    textMission->color = allTextColors[state];
    textMission->SetText(std::move(name));
    // A mission done earlier gets this text and no check mark; the other states clear it, so a
    // reused row keeps no old text.
    textValue->SetText(
        state == DoneBefore ? language::LanguageManager::GetText("txt_mission_completed") : "");
    checkDone->SetActive(state == NewlyDone);
    checkFail->SetActive(state == Missed);
    star->SetActive(state != Missed);
    node->SetActive(true);
    node->Get<Animator>()->SetTrigger("Action");
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects,
                                   AllClipName::Sfx_MissionComplete);
}
