#pragma once

#include "engine/behaviour.h"
#include "engine/core/ordered_map.h"

/// Where a boss's clips report to its class. A name that is not in a table does nothing.
class BossAnimationEvents final : public Component {
public:
    using Action = std::function<void()>;
    using Actions = OrderedMap<std::string, Action>;

    void Describe(Fields& fields) override;

    void OnStateExit();
    void OnStartAttack(const std::string& animName);
    void OnStopAttack(const std::string& animName);
    /// A heavy impact.
    void Vibrate();

    /// One slot: whoever waits for the running state's end replaces the action before.
    Action onStateExit;
    Actions allStartAttackActions;
    Actions allStopAttackActions;

private:
    int timeVibrate = 30;
};
