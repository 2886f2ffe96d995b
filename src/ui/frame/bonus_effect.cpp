/*
 * Sends bursts of icons from a point to a target node. ShowStatic starts IERelease on the one
 * shared instance; each frame that takes an idle icon, lays a curved path for it and hands it to
 * EffectMove::Fly, which follows the path and then heads straight for the target until it is
 * within a stride. An icon that has arrived is hidden, which marks it free for the next burst.
 * Until a BonusEffect has woken, the static calls do nothing.
 */
#include "ui/frame/bonus_effect.h"

#include "app/util/get_pos_plugin.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(BE::BonusEffect, BE::EffectMove);

namespace BE {
namespace {

constexpr int aboveEveryCanvas = 2000;
constexpr float scatter = 0.5f;
constexpr float stridePerSpeed = 0.1f;
constexpr float firstAlpha = 0.5f;
// Spread over the points of the path: with 10 points each adds 0.25, so alpha goes from 0.5 to
// 0.75 at the first and is full at the second.
constexpr float alphaGainedOverPath = 2.5f;

auto& instance = *new Ref<BonusEffect>;

}  // namespace

void EffectMove::Fly(std::vector<Vec2> path, const Ref<Node>& target, float stride) {
    node->SetActive(true);
    // In a hidden container it cannot fly, and must not be left hanging there.
    if (!node->IsShown()) return node->SetActive(false);
    Run(IEFly(std::move(path), target, stride));
}

Routine EffectMove::IEFly(std::vector<Vec2> path, Ref<Node> target, float stride) {
    Color& color = node->Get<Sprite>()->color;
    color.a = firstAlpha;
    for (const Vec2 point : path) {
        node->SetPosition(point);
        color.a = Clamp01(color.a + alphaGainedOverPath / static_cast<float>(path.size()));
        co_await NextFrame();
    }
    // The path was laid to where the target stood at launch; this loop follows it if it has moved
    // since.
    while (target && Distance(node->Position(), target->Position()) > stride) {
        node->SetPosition(MoveTowards(node->Position(), target->Position(), stride));
        co_await NextFrame();
    }
    // Runs once for each icon that finishes, not once a burst, and with the callback of the latest
    // ShowStatic, which replaces the one that icons still in flight started with.
    if (instance && instance->onEnd) instance->onEnd();
    node->SetActive(false);
}

Ref<BonusEffect> BonusEffect::Instance() { return instance; }

void BonusEffect::ShowStatic(const Ref<Node>& start, const Ref<Node>& target,
                             const SpriteFrame* iconBonus, std::function<void()> onEnd,
                             float objScale, int number) {
    if (!instance) return;
    instance->onEnd = std::move(onEnd);
    // A -1 asks for the defaults: `countSeed` icons, and for the scale a size drawn for each icon.
    instance->Run(instance->IERelease(start->Position(), target, iconBonus, objScale,
                                      number == -1 ? instance->countSeed : number));
}

void BonusEffect::ShowStatic(Vec2 startPoint, const Ref<Node>& target, const SpriteFrame* iconBonus,
                             std::function<void()> onEnd) {
    if (!instance) return;
    instance->onEnd = std::move(onEnd);
    instance->Run(instance->IERelease(startPoint, target, iconBonus, -1, instance->countSeed));
}

void BonusEffect::SetSeedActiveStatic(bool active) {
    if (!instance) return;
    instance->allSeed->SetActive(active);
    // A hidden icon's flight is over for good, so it must be free for the next burst.
    if (active) return;
    for (const auto& seed : instance->allSeed->Children()) seed->SetActive(false);
}

void BonusEffect::Describe(Fields& fields) {
    fields("countSeed", countSeed)("radius", radius)("size", size)("speedSeed", speedSeed);
}

void BonusEffect::Wake() {
    instance = this;
    allSeed = Node::Create("All Seed");
    allSeed->SetParent(node, Keep::WorldPlace);  // world units, even on a canvas
}

Routine BonusEffect::IERelease(Vec2 start, Ref<Node> target, const SpriteFrame* icon, float scale,
                               int number) {
    // One icon a frame, so a burst of 5 is spread over five frames; a target that is gone ends it
    // early.
    for (; number > 0 && target; --number) {
        const Vec2 from = start + Vec2{cosmeticRandom.Range(-scatter, scatter),
                                       cosmeticRandom.Range(-scatter, scatter)};
        const auto degrees = static_cast<float>(cosmeticRandom.Range(0, 360));
        const Vec2 curve[] = {from, from + Direction(degrees) * radius, target->Position()};
        // A stride is the way covered in one frame: a drawn speed of 4 gives 0.4.
        const float stride = speedSeed.Draw(cosmeticRandom) * stridePerSpeed;
        std::vector<Vec2> path;
        GetPosPlugin::GetLisPosBezier(curve, path, stride, false);
        const Ref<Node> seed = IdleSeed();
        seed->Get<Sprite>()->sprite = icon;
        seed->SetLocalScale(scale == -1 ? size.Draw(cosmeticRandom) : scale);
        seed->Get<EffectMove>()->Fly(std::move(path), target, stride);
        co_await NextFrame();
    }
}

// Reuses the first inactive icon and makes a new one only when all are active. Fly has to activate
// the icon at once, or the next call would return the same one.
Ref<Node> BonusEffect::IdleSeed() {
    for (const auto& seed : allSeed->Children()) {
        if (!seed->IsActive()) return seed;
    }
    const Ref<Node> seed = Node::Create("Seed", allSeed);
    static const Layer interface = Layer::Named("UI");
    seed->SetLayer(interface);
    seed->Add<Sprite>()->order = aboveEveryCanvas;
    seed->Add<EffectMove>();
    return seed;
}

}  // namespace BE
