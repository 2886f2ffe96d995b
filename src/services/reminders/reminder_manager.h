#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/singleton.h"

/// Sets the reminders when the game goes to the background and removes them when it comes back,
/// and asks the player's permission for them.
class ReminderManager : public Singleton<ReminderManager> {
public:
    using Answer = std::function<void()>;

    /// Our own question, put before the system's, which can be asked only once.
    static inline std::function<void(Answer onYes, Answer onLater)> primingRequest;

    /// At most once a launch. `place` is where the player is, for analytics.
    static void AskPermissionIfNeeded(const std::string& place);

    /// Something of the game's own is about to cover it. The reminders are set now, and the
    /// pause that may follow has nothing left to do.
    static void NotifyOverlayPause(std::string_view source);
    static void WithdrawOverlayPause(std::string_view source);
    static bool IsOverlayAnnounced();

    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
};
