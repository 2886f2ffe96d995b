#pragma once

#include <string>
#include <utility>

#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

/// Fingers put down, moved and lifted at points of the world. Each action runs a frame and answers
/// what the test's listeners wrote into `heard` in it.
class FingerTest : public SceneTest {
protected:
    std::string Frame() {
        RunFrames();
        return std::exchange(heard, {});
    }
    std::string Down(int finger, Vec2 at) {
        RawInput::FingerDown(finger, Camera::WorldToScreen(at));
        return Frame();
    }
    std::string Move(int finger, Vec2 at) {
        RawInput::FingerMove(finger, Camera::WorldToScreen(at));
        return Frame();
    }
    std::string Up(int finger) {
        RawInput::FingerUp(finger);
        return Frame();
    }

    std::string heard;
};
