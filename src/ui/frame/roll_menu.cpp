/*
 * Rolls a clipped column open or shut. A toggle only flips and saves the target; Update moves
 * openness towards it, and Pose turns openness into clip height and arrow angle. OnEnable jumps
 * straight to the saved state.
 */
#include "ui/frame/roll_menu.h"

#include "data/save/saved.h"
#include "engine/animation/my_easy.h"
#include "engine/ui/box.h"

REGISTER_COMPONENT(RollMenu);

namespace {

constexpr Saved<bool, std::string> expanded{"ROLL_MENU_EXPANDED_{0}", true};
constexpr float rollSeconds = 0.22f;

}  // namespace

void RollMenu::Describe(Fields& fields) {
    fields("id", id)("clip", clip)("items", items)("arrow", arrow);
    fields("OnClickToggle", &RollMenu::OnClickToggle);
}

void RollMenu::OnEnable() {
    isExpanded = expanded(id);
    openness = isExpanded ? 1 : 0;
    Pose();
}

void RollMenu::Update() {
    // The step is the share of a full roll in this frame, so turning back midway takes less than
    // 0.22 seconds.
    openness = MoveTowards(openness, isExpanded ? 1.f : 0.f, Time::realDelta / rollSeconds);
    Pose();
}

void RollMenu::SetExpanded(bool value) {
    isExpanded = value;
    expanded.Set(id, value);
}

void RollMenu::Pose() {
    const float share = MyEasy::EasyLerp(openness, EaseType::easeInOutQuad);
    const float height = items->Size().y * share;  // buttons come and go
    if (clip->Size().y != height) clip->SetHeight(height);
    arrow->SetLocalAngle(Lerp(-90, 90, share));
}
