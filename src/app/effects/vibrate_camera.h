#pragma once

#include "engine/behaviour.h"

/// Shakes the camera for a number of ticks of real time, at least a frame each. A running shake
/// gives way only to a longer one. Without a live component the statics do nothing.
class VibrateCamera : public Component {
public:
    static void ActionVibrateStatic();
    /// An amplitude that is not above 0 stands for the component's own.
    static void ActionVibrateStatic(int tiVibrate, float levelVibrate = 0);
    /// Puts the camera back at rest at once.
    static void StopVibrateStatic();
    static bool IsVibrating();

    void Describe(Fields& fields) override;
    void Start() override;

    void ActionVibrate(int ticks, float level);
    void StopVibrate();

private:
    Routine IEVibrate(float amplitude);

    int tVibrate = 10;
    float levelVibrate = 0.03f;
    /// Its own node unless given.
    Ref<Node> transCameraVibrate;
    RoutineHandle corVibrate;
    Vec2 posCamera;
    /// Ticks left of the running shake. It is the component's, so it ends with its scene.
    int timeVibrateOld = 0;
};
