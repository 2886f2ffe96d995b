/*
 * Leads the first run from landing to launch as one chain of awaited routines in IEIntro, which
 * opens the run's gate as its last step. The switch lesson turns on countTransform: OnTransform
 * raises it when the ship reports a switch, and IETransformLesson polls it. The supply lesson
 * stands apart, as IEIntro just arms a handler and the lesson starts when a crate bursts. Begin
 * must come first, since it fetches the GameInstructions whose talk box and time scale the
 * routines use.
 */
#include "screens/flow/run/lessons/first_run_intro.h"

#include "app/effects/material_effects.h"
#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/hud/run_hud.h"
#include "play/run/items/item_manager.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "screens/flow/run/lessons/game_instructions.h"
#include "screens/flow/run/lessons/mother_ship.h"
#include "screens/flow/run/lessons/talk_box.h"
#include "services/analytics/game_analyser.h"

REGISTER_COMPONENT(FirstRunIntro);

namespace {

constexpr float damagedHealth = 500;
constexpr float landingSpeed = 16;
constexpr float parkedScale = 1.4f;
constexpr float liftedScale = 1.8f;
constexpr float repairTime = 1.2f;
constexpr float readingTime = 1.5f;
constexpr int switchesToLearn = 2;
constexpr float cruiseScroll = 2;
constexpr float launchScroll = 6;
constexpr int supplyHintId = 90017;

// Real seconds.
constexpr float autoSwitchTime = 4;
constexpr float fightTalkTimeout = 8;
constexpr float supplyHintTime = 1.5f;

/// It slows down on its way.
Routine IEMoveTo(Ref<Node> object, Vec2 place, float speed) {
    constexpr float braking = 0.5f;
    constexpr float leastSpeed = 0.5f;
    while (Distance(object->Position(), place) > 1e-4f) {
        co_await NextFrame();
        object->SetPosition(MoveTowards(object->Position(), place, speed * Time::Delta()));
        // The speed falls by 0.5 a second but not below 0.5, so the object still arrives. From 2
        // it reaches that floor after three seconds.
        speed = std::max(speed - braking * Time::Delta(), leastSpeed);
    }
}

Routine IEScaleTo(Ref<Node> object, float scale) {
    constexpr float speed = 2;
    // MoveTowards lands on the target itself, so the exact comparison ends the loop. At 2 a
    // second, growing from 1.4 to 1.8 takes 0.2 seconds.
    while (object->LocalScale().x != scale) {
        co_await NextFrame();
        object->SetLocalScale(MoveTowards(object->LocalScale().x, scale, speed * Time::Delta()));
    }
}

Routine IELerpBackgrounds(float speed, float delta) {
    const auto layers = GameManager::Instance()->Map()->GetAllInChildren<UpdateShaderGraphsUV>();
    if (layers.empty()) co_return;
    // The first layer stands for them all: its speed is the starting value, and each step is
    // written to every layer. If it already has the wanted speed, nothing is written.
    for (float multiple = layers.front()->multiple; multiple != speed;) {
        co_await NextFrame();
        multiple = MoveTowards(multiple, speed, delta * Time::Delta());
        for (const auto& layer : layers) layer->multiple = multiple;
    }
}

}  // namespace

void FirstRunIntro::Describe(Fields& fields) {
    fields("ship", ship)("mothership", mothership)("curtain", curtain);
    fields("fxFocusChange", fxFocusChange)("handTransform", handTransform)("handMove", handMove);
}

void FirstRunIntro::Begin() {
    lessons = node->Get<GameInstructions>();
    GamePlayManager::Instance()->hud->btnTransform->SetActive(false);
    Run(IEIntro());
}

Routine FirstRunIntro::IEIntro() {
    const auto game = GameManager::Instance();
    co_await Until([] { return StoryGate::isContinue; });
    curtain->SetActive(true);
    // IERepair overwrites the health and reads the map's layers straight away, so both must be
    // ready before it runs.
    co_await Until([game] { return game->isInitPlayerHp && game->Map(); });
    co_await IERepair();
    ArmSupplyLesson();
    co_await IETransformLesson();
    co_await Seconds(readingTime);
    co_await IEFightTalk();
    co_await IELaunch();

    // From here on a switch is ordinary play and no longer counts towards the lesson.
    ship->transformCallback = nullptr;
    game->isTutTransform = false;
    GamePlayManager::Instance()->SetLockMovement(false);
    GamePlayManager::Instance()->SetOnAutoChangeMainGun(false);
    ItemManager::Instance()->ResetTime();
    handMove->SetActive(true);
    co_await Seconds(1);
    InstructionGate::IsThroughInstruction = true;
}

Routine FirstRunIntro::IERepair() {
    ship->playerHealth->SetCurrentHealth(damagedHealth);
    LerpBackgrounds(cruiseScroll, 12);
    mothership->node->SetActive(true);
    GameManager::Player()->SetLocalScale(parkedScale);
    ship->SetAnimationState("IdleHome", true);
    co_await IEMoveTo(GameManager::Player(), mothership->hangar->Position(), landingSpeed);

    const auto animator = mothership->node->Get<Animator>();
    animator->SetTrigger("Repair");
    co_await Seconds(repairTime);
    animator->SetTrigger("Done");
}

Routine FirstRunIntro::IETransformLesson() {
    const auto rules = GamePlayManager::Instance();
    lessons->talk->Talk("txt_instruction_talk_1", TalkBox::Confirm::None);
    GameAnalyser::LogFunnelStep(4, "transform_tut");
    co_await Seconds(readingTime);

    for (const auto& shown : {handTransform, fxFocusChange, rules->hud->btnTransform}) {
        shown->SetActive(true);
    }
    rules->SetOnAutoChangeMainGun(true);
    GameManager::Instance()->isTutTransform = true;
    mothership->ScaleLoader(0, switchesToLearn);
    // The callback is in place before the lock comes off, so the first switch is not missed.
    ship->transformCallback = Bind(this, &FirstRunIntro::OnTransform);
    ship->isLockTransform = false;
    // The loop ends through countTransform alone. An idle player gets one switch after about 4
    // seconds and the other after about 8; time spent in a pause is not counted.
    for (float waited = 0; countTransform < switchesToLearn;) {
        co_await NextFrame();
        if (GameManager::Instance()->isPause) continue;
        waited += Time::realDelta;
        if (waited < autoSwitchTime) continue;
        waited = 0;
        rules->OnClickTransform();
    }

    lessons->talk->Close();
    handTransform->SetActive(false);
    fxFocusChange->SetActive(false);
    GameAnalyser::LogFunnelStep(5, "transform_done");
}

void FirstRunIntro::OnTransform(bool isRight) {
    if (countTransform == 0) SetupGuns();
    mothership->ShowActiveGun(isRight);
    // Raised before it is passed on, so the first switch lights 1 of 2 segments and the second
    // lights both. A third, while the callback is still set, sends 3, which ScaleLoader ignores.
    mothership->ScaleLoader(++countTransform, switchesToLearn);
}

void FirstRunIntro::SetupGuns() {
    GameInstructions::SaveStarterGuns();
    ship->Init(true);
    GamePlayManager::Instance()->ResumePlayerAttack();
    ship->SetAnimationState("TransformTut", false);
}

Routine FirstRunIntro::IEFightTalk() {
    const auto talk = lessons->talk;
    talk->Talk("txt_instruction_talk_2", TalkBox::Confirm::Fight);
    // The talk ends when the box is closed or after 8 real seconds, whichever is first, so an idle
    // player does not hold up the launch.
    const float deadline = Time::RealNow() + fightTalkTimeout;
    co_await While([talk, deadline] { return talk->IsOpen() && Time::RealNow() < deadline; });
    talk->Close();
}

Routine FirstRunIntro::IELaunch() {
    const Vec2 home = GameManager::Player()->Position();
    LerpBackgrounds(launchScroll, 20);
    // Not awaited: the mothership drops away while the ship climbs, and may still be moving when
    // this routine ends.
    Run(IELeaveMothership());
    co_await IEFlyTo(home + Vec2{0, 1}, liftedScale);
    co_await Seconds(0.5f);
    LerpBackgrounds(cruiseScroll, 6);
    co_await IEFlyTo(home, 1);
}

Routine FirstRunIntro::IEFlyTo(Vec2 place, float scale) {
    constexpr float speed = 2;
    // Moving and scaling start together, and the routine ends with the slower one. On the climb, 1
    // unit takes a little over half a second and the growth 0.2, so the move decides.
    const RoutineHandle scaling = Run(IEScaleTo(GameManager::Player(), scale));
    co_await IEMoveTo(GameManager::Player(), place, speed);
    co_await scaling;
}

Routine FirstRunIntro::IELeaveMothership() {
    constexpr Vec2 outOfSight{0, -30};
    mothership->node->Get<Animator>()->SetTrigger("Launch");
    co_await Seconds(0.15f);
    co_await IEMoveTo(mothership->node, outOfSight, 6.8f);
    mothership->node->SetActive(false);
}

void FirstRunIntro::ArmSupplyLesson() {
    const auto items = ItemManager::Instance();
    items->isForceHp = true;
    items->isHealFull = true;
    items->onBurstSupply = [self = Ref(this)](const Ref<Node>& crate) {
        ItemManager::Instance()->onBurstSupply = nullptr;
        self->Run(self->IESupplyLesson(PoolTicket(crate)));
    };
}

Routine FirstRunIntro::IESupplyLesson(PoolTicket crate) {
    GameAnalyser::LogFunnelStep(3, "supply_tut");
    const Ref<Node> fxSupplyText = PoolingManager::Show(supplyHintId, crate.Get()->Position());
    if (fxSupplyText) fxSupplyText->SetParent(crate.Get());
    lessons->SetTimeScale(GameInstructions::supplySlowTimeScale);
    // Counted in real seconds, so the slowed game does not stretch the hint.
    co_await RealSeconds(supplyHintTime);

    if (fxSupplyText) PoolingManager::PoolObject(fxSupplyText);
    lessons->SetTimeScale(1);
    // Fetched again and checked, because the item may have gone during the wait.
    const Ref<Node> item = crate.Get();
    if (item && item->IsShown()) item->Get<IItem>()->CollectTo(GameManager::Player());
}

void FirstRunIntro::LerpBackgrounds(float speed, float delta) {
    Restart(lerpBackgrounds, IELerpBackgrounds(speed, delta));
}
