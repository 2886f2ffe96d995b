#include "app/input/gestures_manager.h"

#include "app/events.h"
#include "app/input/player_input.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/text/text_input.h"

namespace Oru::Gestures {

REGISTER_COMPONENT(GesturesManager, KeyboardInput);

void GesturesManager::Update() {
    if (const auto ship = node->Get<PlayerInput>()) ship->Read(uiLayer);
    if (const auto keyboard = node->Get<KeyboardInput>()) keyboard->Read();
}

// In a text field the key only ends the typing, which may already have happened in this frame.
// While the game is held, it belongs to what holds it.
void KeyboardInput::Read() {
    const bool isTyping = TextInput::IsAnyEditing();
    const bool isTaken = std::exchange(wasTyping, isTyping) || isTyping || Engine::IsHeld();
    if (Input::WasPressed(Key::Escape) && !isTaken) Events::Post(EventID::OnEscape);
}

}  // namespace Oru::Gestures
