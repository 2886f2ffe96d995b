#pragma once

#include "engine/behaviour.h"

/// What both challenges share: their hazards run from the start of play until the waves are
/// cleared or the challenge is lost.
class ChallengeRun : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

protected:
    bool IsDecided() const { return isDecided; }
    /// Loses the run, unless it is already decided.
    void Fail();

private:
    void Decide();

    /// Shown while the challenge is on.
    Ref<Node> running;
    /// Below it: the hazards of the two missions that bring some.
    Ref<Node> sweepingLasers;
    Ref<Node> empDrops;
    bool isDecided = false;
};
