/*
 * Picks the button for the back key among the scene's marks and clicks it; while an advert is on
 * screen nothing is pressed.
 */
#include "ui/frame/back_button.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/hits.h"
#include "platform/online/adverts.h"

REGISTER_COMPONENT(BackButton);

void BackButton::PressTopmost() {
    if (const Ref<Node> topmost = FindTopmost()) topmost->Get<Button>()->Click();
}

Ref<Node> BackButton::FindTopmost() {
    if (platform::Advert::OnScreen()) return nullptr;
    const auto marks = Scenes::FindAll<BackButton>();
    // Backwards, so that of several reachable marks the last one found wins.
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        if (Hits::PointReaching(*(*mark)->node)) return (*mark)->node;
    }
    return nullptr;
}
