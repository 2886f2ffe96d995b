// Small aids for trying out motion in a test scene. No template of the game carries them.

#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

/// Eases its node from rest up to speed and logs the speed. Space starts the curve again.
class LerpExample : public Component {
public:
    void Describe(Fields& fields) override { fields("lerpTime", lerpTime); }

    void Update() override {
        if (Input::WasPressed(Key::Space)) currentLerpTime = 0;
        currentLerpTime = std::min(currentLerpTime + Time::Delta(), lerpTime);
        speed = Lerp(speed, endSpd, std::pow(currentLerpTime / lerpTime, 8.f));
        Log::Info("{}", speed);
        node->Move(node->Up() * (speed * Time::Delta()));
    }

private:
    static constexpr float endSpd = 2;

    float lerpTime = 2;
    float currentLerpTime = 0;
    float speed = 0;
};

/// Walks its node along a fixed zigzag.
class ObjectController : public Component {
public:
    void Update() override {
        const float pingPong = PingPong(Time::Now(), 1);
        const float x = node->Position().x <= 1 ? pingPong : -pingPong;
        node->SetPosition({x, PingPong(Time::Now(), 2)});
    }
};

/// Logs every second how far its node has turned since it was shown.
class TestAngle : public Component {
public:
    void OnEnable() override { Run(DebugAngle(node->Angle())); }

private:
    Routine DebugAngle(float oldAngle) {
        for (;;) {
            co_await Seconds(1);
            Log::Info("{}", std::abs(DeltaAngle(oldAngle, node->Angle())));
        }
    }
};

REGISTER_COMPONENT(LerpExample, ObjectController, TestAngle);
