#include "app/input/gestures_manager.h"

#include "app/events.h"
#include "app/input/button_channels.h"
#include "app/input/player_input.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/text_input.h"

namespace Oru::Gestures {

REGISTER_COMPONENT(GesturesManager, KeyboardInput);

void GesturesManager::Describe(Fields& fields) {
    fields("listCameras", listCameras)("uiLayer", uiLayer);
}

void GesturesManager::Wake() {
    playerInput = node->Get<PlayerInput>();
    multipleTouchInput = node->Get<MultipleTouchInput>();
    standaloneInput = node->Get<StandaloneInput>();
    keyboardInput = node->Get<KeyboardInput>();
}

void GesturesManager::Update() {
    std::vector<Ref<Camera>> cameras = listCameras;
    if (cameras.empty() && Camera::Main()) cameras.push_back(Camera::Main());
    if (standaloneInput) standaloneInput->Read(cameras, uiLayer);
    if (multipleTouchInput) multipleTouchInput->Read(cameras, uiLayer);
    if (playerInput) playerInput->Read(uiLayer);
    if (keyboardInput) keyboardInput->Read();
}

// In a text field the key only ends the typing, which may already have happened in this frame.
// While the game is held, it belongs to what holds it.
void KeyboardInput::Read() {
    const bool isTyping = TextInput::IsAnyEditing();
    const bool isTaken = std::exchange(wasTyping, isTyping) || isTyping || Engine::IsHeld();
    if (Input::WasPressed(Key::Escape) && !isTaken) Events::Post(EventID::OnEscape);
}

}  // namespace Oru::Gestures
