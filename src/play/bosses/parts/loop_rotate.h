#pragma once

#include "engine/behaviour.h"

/// Rocks a part through `range` degrees, from -`offset` up.
class LoopRotate final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("speed", speed)("range", range)("offset", offset);
    }

    void Update() override { node->SetLocalAngle(PingPong(Time::Now() * speed, range) - offset); }

private:
    float speed = 30;
    float range = 40;
    float offset = 20;
};
