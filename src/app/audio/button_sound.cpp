/*
 * Routes presses and clicks to one-shots that ignore the pause. Interface buttons arrive through
 * the global events, others through the `ButtonEvents` on their node.
 */
#include "app/audio/button_sound.h"

#include "app/audio/audio_manager.h"
#include "app/input/button_events.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(Button_Sound);

void Button_Sound::SoundAllButtons() {
    Button::AnyPressed().Add(nullptr, [](Button& button) {
        // The component is added on first use with the default clips; a button that already has
        // one keeps its own choice.
        if (!button.silent) button.node->GetOrAdd<Button_Sound>()->OnDown();
    });
    Button::AnyClicked().Add(nullptr, [](Button& button) {
        if (!button.silent) button.node->GetOrAdd<Button_Sound>()->OnClick();
    });
}

void Button_Sound::Describe(Fields& fields) {
    fields("soundClick", soundClick)("soundClickDown", soundClickDown);
    fields("OnDown", &Button_Sound::OnDown)("OnClick", &Button_Sound::OnClick);
}

void Button_Sound::Start() {
    const auto button = node->Get<ButtonEvents>();
    // Without `ButtonEvents` there is nothing to subscribe to, and only the global handlers can
    // sound it.
    if (!button) return;
    button->eventDown.listeners.Add(this, &Button_Sound::OnDown);
    button->eventClick.listeners.Add(this, &Button_Sound::OnClick);
}

void Button_Sound::OnDown() { Oru::AudioManager::PlayButtonSound(soundClickDown); }

void Button_Sound::OnClick() { Oru::AudioManager::PlayButtonSound(soundClick); }
