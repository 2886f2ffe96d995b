#pragma once

#include "engine/behaviour.h"

/// Something that a `Dropper` lets fall through the field.
class Drifter : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

protected:
    /// In each frame that the ship is within reach.
    virtual void OnShipNear() = 0;
    virtual void OnShipAway() {}
    /// It has left by the bottom, and is about to be destroyed.
    virtual void OnLost() {}
    /// Ends it with its effect.
    void Vanish();

private:
    float speed = 2;
    float reach = 1;
    int effectId = 0;
};
