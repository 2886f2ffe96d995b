#pragma once

#include <functional>

#include "engine/behaviour.h"

class Tint;

/// The full-screen cover. It fades in real time, since a load holds game time still.
class ScreenLoading : public Component {
public:
    /// A fade towards opaque is running.
    static bool IsClosingCover();
    /// The cover is up or fading, and takes every tap.
    static bool IsCovering();

    void Describe(Fields& fields) override;

    /// Takes the place of a running fade, whose callback is dropped.
    void SetState(float alpha, std::function<void()> onReached, bool immediate);
    /// Cuts a fade-out off; a fade-in still calls back.
    void SnapOpaque();

private:
    Routine IEFadeImage();
    void Arrive();

    static inline Ref<ScreenLoading> current;
    Ref<Tint> loadingCanvas;
    RoutineHandle fading;
    std::function<void()> callback;
    float fadeTarget = 0;
};
