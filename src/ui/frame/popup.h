#pragma once

#include <functional>

#include "engine/behaviour.h"

class Group;

/// Eases in whenever its node is shown, and out through `OnClickButtonExit`. A child named
/// "Window" swells and shrinks with the fade. Hiding the node closes it at once, without `onExit`.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these first.
class Popup : public Component {
public:
    /// The popups on screen, fading ones included.
    static int OpenPopupCount() { return openCount; }

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Activates the node; a popup that is fading out comes back instead of closing.
    void Show();
    /// Fades out, taking no more taps, then runs `onExit` and hides. Asking again does nothing.
    virtual void OnClickButtonExit();
    bool IsClosing() const { return isClosing; }

    /// May show the popup again.
    std::function<void()> onExit;

protected:
    Routine IEFadeCanvas(float alpha, std::function<void()> callback = {});
    void SetAlpha(float alpha);

    /// Set from the first showing on.
    Ref<Group> canvasGroup;
    RoutineHandle fading;

private:
    void FadeIn();
    void FinishExit();

    static inline int openCount = 0;
    Ref<Node> window;  // for a template whose window has another name
    bool isClosing = false;
};
