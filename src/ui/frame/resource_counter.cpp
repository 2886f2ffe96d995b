/*
 * Displays a saved resource amount and animates it when the save changes. Enabling shows the
 * current amount at once and starts listening, and later updates run a count from the number on
 * display.
 */
#include "ui/frame/resource_counter.h"

#include "app/events.h"
#include "app/string_formats.h"
#include "data/save/data_save_resources.h"
#include "engine/animation/my_easy.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(ResourceCounter);

void ResourceCounter::Describe(Fields& fields) {
    fields("type", type)("text", text)("icon", icon)("plus", plus);
}

void ResourceCounter::OnEnable() {
    Button& button = *node->Get<Button>();
    button.interactable = button.onClick || !button.clicked.IsEmpty();
    plus->SetActive(button.interactable);
    // A count cut short by hiding may have left the icon swollen.
    icon->SetLocalScale(1);
    ShowAmount(SavedAmount());
    Events::Listen(EventID::GRUpdate, this, [this] {
        // An update that leaves this resource unchanged starts no count.
        if (shown != SavedAmount()) Restart(counting, IECount());
    });
}

int ResourceCounter::SavedAmount() const {
    using namespace DataSaveResources;
    // Any type other than ruby or gold shows arena medals.
    return type == GiftType::Ruby ? Ruby() : type == GiftType::Gold ? Gold() : ArenaMedal();
}

void ResourceCounter::ShowAmount(int amount) {
    shown = amount;
    text->SetText(ToText(amount, StringFormats::FomatOfResource));
}

Routine ResourceCounter::IECount() {
    constexpr int frames = 40;
    constexpr float swell = 0.25f;
    const double from = shown;
    for (int frame = 1; frame <= frames; ++frame) {
        const float done = MyEasy::EasyLerp(1.f * frame / frames, EaseType::easeOutCubic);
        // The target is read anew each frame, so the last one lands on the saved amount even if it
        // changed midway. From 100 to 200, frame 20 already shows about 188.
        ShowAmount(static_cast<int>(std::round(from + (SavedAmount() - from) * done)));
        icon->SetLocalScale(1 + swell * (1 - done));
        co_await NextFrame();
    }
}
