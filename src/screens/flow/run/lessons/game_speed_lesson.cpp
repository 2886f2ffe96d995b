#include "engine/behaviour.h"
#include "engine/ui/box.h"
#include "play/run/game_manager.h"
#include "play/run/game_timer.h"
#include "play/run/hud/game_speed.h"
#include "play/run/opening_gates.h"

namespace {

/// Shows the play speed panel, which on closing shrinks into the pause button: that is where the
/// player finds it again.
class GameSpeedLesson final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("gameSpeed", gameSpeed)("uiGameSpeed", uiGameSpeed);
        fields("uiMoveGameSpeed", uiMoveGameSpeed)("objHideGameSpeed", objHideGameSpeed);
        fields("pointPause", pointPause)("fxFocusPause", fxFocusPause);
        fields("OnClickCloseUiGameSpeed", &GameSpeedLesson::OnClickCloseUiGameSpeed);
        fields("OnClickCloseUiMiniGameSpeed", &GameSpeedLesson::OnClickCloseUiMiniGameSpeed);
    }

    void Start() override { gameSpeed->Setup(false); }

private:
    /// For a lesson that holds the run's start.
    void OnClickCloseUiGameSpeed() {
        Run(IEClose([] { InstructionGate::IsThroughInstruction = true; }));
    }

    /// For one that has paused the run.
    void OnClickCloseUiMiniGameSpeed() {
        Run(IEClose([] { GameManager::Instance()->isPause = false; }));
    }

    Routine IEClose(std::function<void()> releaseRun) {
        constexpr int steps = 24;
        objHideGameSpeed->SetActive(false);
        const Vec2 start = uiMoveGameSpeed->Position();
        const Vec2 goal = Box::Of(*pointPause).WorldBounds().Center();
        for (int step = 1; step <= steps; ++step) {
            const float share = static_cast<float>(step) / steps;
            uiMoveGameSpeed->SetPosition(Lerp(start, goal, share));
            uiMoveGameSpeed->SetLocalScale(1 - share);
            co_await NextFrame();
        }
        fxFocusPause->SetActive(true);
        uiGameSpeed->SetActive(false);
        releaseRun();
        Time::SetScale(GameTimer::TimeScale());
    }

    Ref<GameSpeed> gameSpeed;
    Ref<Node> uiGameSpeed;
    Ref<Node> uiMoveGameSpeed;
    /// What goes at once: the cover and the button.
    Ref<Node> objHideGameSpeed;
    Ref<Node> pointPause;
    Ref<Node> fxFocusPause;
};

}  // namespace

REGISTER_COMPONENT(GameSpeedLesson);
