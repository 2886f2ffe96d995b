/*
 * Decides as the run opens whether a lesson applies, and either opens IsThroughInstruction at once
 * or leaves it shut until the lesson is over. The skill and overdrive lessons come in mid-run, so
 * they do not hold the gate; the first run and the talent lesson do, and open it themselves. Both
 * button lessons share IEPrompt, which slows the game and waits for a flag of the game rules, and
 * they use the ability themselves if the flag is still false afterwards.
 */
#include "screens/flow/run/lessons/game_instructions.h"

#include "app/events.h"
#include "data/balance/data_balance_features.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_talent.h"
#include "data/save/data_save_tutorial.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "play/run/hud/run_hud.h"
#include "play/run/run_outcome.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/run/lessons/first_run_intro.h"
#include "screens/flow/run/lessons/talk_box.h"
#include "services/analytics/game_analyser.h"

REGISTER_COMPONENT(GameInstructions);

namespace {

// Game time from the scene's start; the stages have a dense wave on screen then.
constexpr float skillPromptTime = 13.35f;
constexpr float overdrivePromptTime = 17.8f;
/// Real seconds, not counting pauses, before a lesson presses the button itself.
constexpr float skillTutTimeout = 6;

// The lesson's stage must be both the one being played and the current target. With the target at
// 5, playing stage 3 again brings no lesson.
bool IsFirstVisitOf(int stage) {
    return GameSetup::GameMode == GameMode::Campaign && GameCampaignSetup::StageIndex == stage &&
           DataSavePlay::StageTarget() == stage;
}

bool IsTalentLessonDue() {
    return DataSaveTutorial::IsHasIntructionTalentPlay() && DataSaveTalent::HasChargedTalent();
}

bool HasRunEnded() { return GameManager::Instance()->node->Get<RunOutcome>()->HasEnded(); }

}  // namespace

void GameInstructions::SaveStarterGuns() {
    using namespace DataSaveEquipments;
    SetLeftEquipments(0, {startingLeftGun, noItem, noItem});
    SetRightEquipments(0, {startingRightGun, noItem, noItem});
}

void GameInstructions::Describe(Fields& fields) {
    fields("talk", talk)("skill", skill)("overdrive", overdrive)("fxFocusTalent", fxFocusTalent);
    fields("textTwoFinger", textTwoFinger)("handFixToPlayer", handFixToPlayer);
}

void GameInstructions::Wake() { IsThroughInstruction = InstructionManager::IgroneInstruction(); }

void GameInstructions::OnEnable() {
    if (InstructionManager::IgroneInstruction()) return;
    if (isOnTutorial) return ChooseLesson();
    // Further on, the tool that turned the lessons off lets the run go.
    if (DataSaveTutorial::IndexForceClickHome() > 1) return;
    SaveStarterGuns();
    IsThroughInstruction = true;
}

void GameInstructions::ChooseLesson() {
    // Returns with the gate still shut; FirstRunIntro opens it at the end of its intro.
    if (DataSavePlay::StageTarget() == 0) return node->Get<FirstRunIntro>()->Begin();

    if (IsFirstVisitOf(DataBalanceFeatures::StageUnlockSkill)) {
        Run(IESkillLesson());
    } else if (IsFirstVisitOf(DataBalanceFeatures::StageUnlockOverdrive)) {
        Run(IEOverdriveLesson());
    } else if (IsTalentLessonDue()) {
        Run(IETalentLesson());
        // Skips the line that opens the gate, because IETalentLesson does so after the first
        // burst.
        return;
    }
    IsThroughInstruction = true;
}

Routine GameInstructions::IESkillLesson() {
    co_await Seconds(skillPromptTime);
    if (HasRunEnded()) co_return;
    const auto rules = GamePlayManager::Instance();
    GameAnalyser::LogFunnelStep(6, "fskill_tut");
    Events::Post(EventID::OnActiveSkillButton);
    co_await IEPrompt(skill, rules->IsUsedFuselageSkill);
    // Still false means that the prompt timed out, so the lesson uses the skill in the player's
    // place.
    if (!rules->IsUsedFuselageSkill) {
        GameAnalyser::LogUiClick("fskill_auto");
        rules->OnUseFuslageSkill();
    }
    GameAnalyser::LogFunnelStep(7, "fskill_done");
}

Routine GameInstructions::IEOverdriveLesson() {
    co_await Seconds(overdrivePromptTime);
    if (HasRunEnded()) co_return;
    const auto rules = GamePlayManager::Instance();
    Events::Post(EventID::OnActiveOverdriveButton);
    co_await IEPrompt(overdrive, rules->IsUsedOverdriveSkill);
    if (!rules->IsUsedOverdriveSkill) {
        GameAnalyser::LogUiClick("overdrive_auto");
        rules->OnUseLaserBeam();
    }
}

void GameInstructions::Prompt::SetActive(bool isActive) const {
    fxFocus->SetActive(isActive);
    hint->SetActive(isActive);
}

// The flag comes by reference so that the loop sees the game change it; a copy would keep its
// first value and run to the timeout. It must outlive the routine.
Routine GameInstructions::IEPrompt(Prompt prompt, const bool& isUsed) {
    GamePlayManager::Instance()->hud->btnTransform->SetActive(false);
    prompt.SetActive(true);
    SetTimeScale(supplySlowTimeScale);
    for (float waited = 0; !isUsed && waited < skillTutTimeout;) {
        co_await NextFrame();
        // Real time, as the game is slowed to half speed: counted in game time, the 6 seconds
        // would last about 12.
        if (!GameManager::Instance()->isPause) waited += Time::realDelta;
    }
    prompt.SetActive(false);
    SetTimeScale(1);
}

Routine GameInstructions::IETalentLesson() {
    Events::Listen(EventID::OnTouchBurst, this, [this] { ++countTalentBurst; });
    talk->Talk("txt_instruction_talk_6", TalkBox::Confirm::Ok);
    co_await While([this] { return talk->IsOpen(); });

    Events::Post(EventID::GameStartedEvent);
    const std::array hints{fxFocusTalent, textTwoFinger, handFixToPlayer};
    for (const auto& hint : hints) hint->SetActive(true);
    while (countTalentBurst <= 0) {
        handFixToPlayer->SetPosition(GameManager::Player()->Position());
        co_await NextFrame();
    }
    for (const auto& hint : hints) hint->SetActive(false);
    IsThroughInstruction = true;
    // Cleared after the burst, so a run left before that still has the lesson due.
    DataSaveTutorial::IsHasIntructionTalentPlay.Set(false);
}

Routine GameInstructions::IESetTimeScale(float timeScale) {
    // The body runs at least once, so an unpaused engine gets the scale even if the raw value is
    // already there. Going from 1 to 0.5 takes half a real second. In a pause the raw value moves
    // on while the engine's scale is left alone.
    do {
        co_await NextFrame();
        GameTimer::RawTimeScale = MoveTowards(GameTimer::RawTimeScale, timeScale, Time::realDelta);
        if (!GameManager::Instance()->isPause) Time::SetScale(GameTimer::TimeScale());
    } while (GameTimer::RawTimeScale != timeScale);
}
