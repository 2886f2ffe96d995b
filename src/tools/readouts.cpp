#include "app/debug.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/label.h"
#include "tools/fps_display.h"

/// The frame time alone, large enough to read in a recording.
class FPSDisplay : public Oru::FPSDisplay {
public:
    void DrawOverlay() override {
        const int size = Screen::Height() * 5 / 100;  // whole pixels
        Overlay::Text({0, 0}, FrameTimeLine(), size, {0, 0, 0.5f, 1});
    }
};

/// A stopwatch of game time. The keys = and - change the speed.
class DebugTime : public Component {
public:
    void Describe(Fields& fields) override {
        fields("textDebugTime", textDebugTime)("timeScale", timeScale);
    }

    void Start() override {
        Time::SetScale(timeScale);
        timeStart = Time::Now();
    }

    void Update() override {
        constexpr float fastest = 10;
        if (Input::WasPressed(Key::Equals) && timeScale < fastest) {
            Time::SetScale(++timeScale);
        } else if (Input::WasPressed(Key::Minus) && timeScale > 0) {
            Time::SetScale(--timeScale);
        }
        textDebugTime->SetText(Format("[X{0}] {1:0.0}", timeScale, Time::Now() - timeStart));
    }

private:
    Ref<Label> textDebugTime;
    float timeScale = 1;
    float timeStart = 0;
};

/// A probe for the silent log: its line must never show.
class TestDebug : public Component {
public:
    void Start() override { Oru::Debug::Log("ABCXYZ"); }
};

REGISTER_COMPONENT(FPSDisplay, DebugTime, TestDebug);
