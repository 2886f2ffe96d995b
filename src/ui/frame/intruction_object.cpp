#include "ui/frame/intruction_object.h"

#include "engine/scene/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/hits.h"

REGISTER_COMPONENT(IntructionObject);

namespace {

constexpr int patienceInTaps = 10;
constexpr float frameOutset = 28;
/// For a target that has no box, such as a thing of the world.
constexpr Vec2 defaultHole{200, 200};
/// Nearer than this to the right or bottom edge, the hand comes from the other side.
constexpr float handLength = 220;
/// What takes the taps of this much of the screen is a popup's or a board's backdrop.
constexpr float overlayShare = 0.9f;

void Place(Box& box, Vec2 from, Vec2 to) {
    box.node->SetLocalPosition((from + to) / 2);
    box.SetSize({std::max(to.x - from.x, 0.f), std::max(to.y - from.y, 0.f)});
}

}  // namespace

Ref<IntructionObject> IntructionObject::Instance() {
    static auto& instance = *new Ref<IntructionObject>;
    if (!instance) instance = Scenes::Find<IntructionObject>();
    return instance;
}

bool IntructionObject::IsShowing() {
    const Ref<Node> target = CurrentTarget();
    return target && target->IsShown();
}

bool IntructionObject::IsBlockingUI() { return IsShowing() && Instance()->tapsUntilUncovered > 0; }

Ref<Node> IntructionObject::CurrentTarget() { return Instance() ? Instance()->target : nullptr; }

void IntructionObject::Point(const Ref<Node>& target, bool blocks) {
    const auto self = Instance();
    if (!self) return;
    self->target = target;
    self->tapsUntilUncovered = blocks ? patienceInTaps : 0;
    self->Follow();
}

void IntructionObject::Describe(Fields& fields) {
    fields("pointer", pointer)("hand", hand)("frame", frame);
    fields("parentCovers", parentCovers)("covers", covers);
    fields("OnClickCover", &IntructionObject::OnClickCover);
}

void IntructionObject::OnClickCover() { --tapsUntilUncovered; }

Rect IntructionObject::TargetBounds() const {
    Box::SettleAll();
    if (const auto box = target->Get<Box>()) return box->BoundsIn(*node);
    return Rect::Around(node->ToWorld().Inverse().Point(target->Position()), defaultHole);
}

bool IntructionObject::IsTargetBehindOverlay() const {
    const Ref<Box> box = target->Get<Box>();
    const Vec2 screen = Box::Of(*node).WorldBounds().Size();
    bool isBehind = false;
    for (const Ref<Node>& hit : Hits::At(box ? box->WorldBounds().Center() : target->Position())) {
        if (hit->IsInside(*target) || target->IsInside(*hit)) return isBehind;
        const Vec2 size = Box::Of(*hit).WorldBounds().Size();
        isBehind |= !hit->IsInside(*node) && size.x * size.y > screen.x * screen.y * overlayShare;
    }
    return false;
}

void IntructionObject::Follow() {
    pointer->SetActive(IsShowing() && !IsTargetBehindOverlay());
    if (!pointer->IsActive()) return;
    const Rect hole = TargetBounds();
    const Rect screen = Box::Of(*node).Bounds();

    const Rect outline = hole.Grown(frameOutset);
    Place(*frame, outline.min, outline.max);
    // The finger touches the target's lower edge, or its upper one near the bottom of the screen,
    // so that the hand hides none of what it points at.
    const float middle = hole.Center().x;
    const bool isLeftward = middle + handLength > screen.max.x;
    const bool isUpward = hole.min.y - handLength < screen.min.y;
    hand->SetLocalPosition({middle, isUpward ? hole.max.y : hole.min.y});
    hand->SetLocalScale({isLeftward ? -1.f : 1.f, isUpward ? -1.f : 1.f});

    parentCovers->SetActive(IsBlockingUI());
    Place(*covers[0], screen.min, {hole.min.x, screen.max.y});
    Place(*covers[1], {hole.max.x, screen.min.y}, screen.max);
    Place(*covers[2], {hole.min.x, screen.min.y}, {hole.max.x, hole.min.y});
    Place(*covers[3], {hole.min.x, hole.max.y}, {hole.max.x, screen.max.y});
}
