// Small aids for trying out motion in a test scene. No template of the game carries them.

#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "engine/input/input.h"

/// Eases its node from rest up to speed along its up axis and logs the speed. Space starts the
/// curve again.
class LerpExample : public Component {
public:
    void Describe(Fields& fields) override {
        fields("lerpTime", lerpTime)("moveDistance", moveDistance);
    }

    void Start() override {
        startPos = node->Position();
        endPos = startPos + node->Up() * moveDistance;
        startSpd = 0;
    }

    void Update() override {
        if (Input::WasPressed(Key::Space)) currentLerpTime = 0;
        currentLerpTime = std::min(currentLerpTime + Time::Delta(), lerpTime);
        // Steep, so that it creeps for most of the curve and surges at its end.
        const float t = std::pow(currentLerpTime / lerpTime, 8.f);
        startSpd += (endSpd - startSpd) * Clamp01(t);
        Log::Info("{}", startSpd);
        node->Move(node->Up() * (startSpd * Time::Delta()));
    }

private:
    static constexpr float endSpd = 2;

    float lerpTime = 2;
    float moveDistance = 3;
    float currentLerpTime = 0;
    /// Where it set out, and a unit of its way ahead.
    Vec2 startPos;
    Vec2 endPos;
    /// The speed now.
    float startSpd = 0;
};

/// Walks its node along a fixed zigzag: up and down over two units while it swings over one, to
/// the right of x = 1 and to the left beyond it.
class ObjectController : public Component {
public:
    void Update() override {
        pingPong = PingPong(Time::Now(), 1);
        const float x = node->Position().x <= 1 ? pingPong : -pingPong;
        node->SetPosition({x, PingPong(Time::Now(), 2)});
    }

private:
    float pingPong = 0;
};

/// Logs every second how far its node has turned since it was shown.
class TestAngle : public Component {
public:
    void OnEnable() override {
        oldAngle = node->Angle();
        Run(DebugAngle());
    }

private:
    /// A turn so small is taken for none.
    static constexpr float unturned = 0.999999f;

    Routine DebugAngle() {
        for (;;) {
            co_await Seconds(1);
            Log::Info("{}", TurnedBy());
        }
    }

    /// In degrees, from 0 to 180, as the angle between the two rotations.
    float TurnedBy() const {
        const float halfCos =
            std::abs(std::cos(DeltaAngle(oldAngle, node->Angle()) * degToRad / 2));
        return halfCos > unturned ? 0 : 2 * std::acos(std::min(halfCos, 1.f)) * radToDeg;
    }

    float oldAngle = 0;
};

REGISTER_COMPONENT(LerpExample, ObjectController, TestAngle);
