/*
 * Flies pooled sparks from this node to a target, with one routine for each spark. FlyTo takes a
 * spark from the pool and places it, IEMoveEffectPopup moves it and Recall hands it back, while
 * allFxPopup lists the sparks still out.
 */
#include "screens/flow/menu/home/return_effect.h"

#include <utility>

#include "app/pool/pooling_manager.h"
#include "engine/animation/my_easy.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(ReturnEffect);

namespace {

constexpr int sparkId = 95000;
constexpr float startScale = 100;
constexpr float endScale = 20;
constexpr float arrivalDistance = 0.1f;

}  // namespace

void ReturnEffect::RememberOpenButton() {
    const Ref<Button> pressed = Button::LastPressed();
    fxReturnTarget = pressed ? pressed->node : nullptr;
}

void ReturnEffect::OnEnable() {
    // Sparks left from before are recalled here. The list is swapped out first because Recall
    // erases from allFxPopup, which would break a loop running over it.
    for (const auto& spark : std::exchange(allFxPopup, {})) Recall(spark);
}

void ReturnEffect::FlyTo(const Ref<Node>& target) {
    if (!target || !target->IsShown() || !node->IsShown()) return;
    const Ref<Node> spark = PoolingManager::GetObject(sparkId);
    if (!spark) return;
    spark->SetParent(node);
    spark->SetLocalPosition({});
    spark->SetLocalScale(startScale);
    spark->SetActive(true);
    allFxPopup.push_back(spark);
    Run(IEMoveEffectPopup(spark, target));
}

Routine ReturnEffect::IEMoveEffectPopup(Ref<Node> spark, Ref<Node> target) {
    // Computed anew at each use, so the spark follows a button that moves during the flight.
    const auto goal = [&target] { return Box::Of(*target).WorldBounds().Center(); };
    for (float time = 0; Distance(spark->Position(), goal()) > arrivalDistance;) {
        co_await NextFrame();
        time += Time::Delta();
        // The share applies to the distance still left, not to the whole path, so the steps add
        // up.
        const float share = MyEasy::EasyLerp(std::min(time, 1.f), EaseType::easeOutSine);
        spark->SetPosition(Lerp(spark->Position(), goal(), share));
        spark->SetLocalScale(Lerp(spark->LocalScale().x, endScale, share));
    }
    co_await Seconds(1);
    Recall(spark);
}

void ReturnEffect::Recall(const Ref<Node>& spark) {
    std::erase(allFxPopup, spark);
    PoolingManager::PoolObject(spark);
}
