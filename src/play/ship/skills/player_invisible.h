#pragma once

#include "engine/behaviour.h"
#include "play/run/object_interfaces.h"

/// Fades the ship and switches its hit-box off while any invisibility zone holds it.
class PlayerInvisible : public Component, public IInvisible {
public:
    /// Zones do not heal.
    void SetInvisible(const Ref<Node>& zone, bool invisible, bool heal) override;

private:
    std::vector<Ref<Node>> listZoneInvisible;
};
