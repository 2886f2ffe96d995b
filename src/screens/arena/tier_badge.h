#pragma once

#include "data/data_spaceship.h"
#include "engine/behaviour.h"

class Image;

namespace Arena {

std::string TierName(int rankIndex);

/// The emblem of a tier.
class TierBadge : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides it for a tier that does not exist.
    void Show(int rankIndex);
    /// Shows the tier `to` as a promotion, a demotion or a tier held, and waits for the end of
    /// that.
    Routine IEArrive(int from, int to);

private:
    void OnTurn();
    void OnOpenEnded() { hasArrived = true; }

    Ref<Image> icon;
    SpriteTable allIconSprites;  // by tier

    int arrivingAt = 0;
    bool hasArrived = false;
};

}  // namespace Arena
