#include "ui/frame/back_button.h"

#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/hits.h"
#include "platform/online/adverts.h"

REGISTER_COMPONENT(BackButton);

void BackButton::PressTopmost() {
    if (platform::Advert::OnScreen()) return;
    const auto marks = Scenes::FindAll<BackButton>();
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
        Node& marked = *(*mark)->node;
        if (Hits::PointReaching(marked)) return marked.Get<Button>()->Click();
    }
}
