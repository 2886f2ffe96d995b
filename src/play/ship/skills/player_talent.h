#pragma once

#include "engine/behaviour.h"

class DataTalents;
class Talent_Invisible;
struct IntAndFloat;

/// The power that the player took into the run. Its button or a second finger spends a charge,
/// and collected gold brings charges back. It sits on the part of the ship that moves.
class PlayerTalent : public Component {
public:
    void Describe(Fields& fields) override;
    /// Without a talent for this run, it disables itself.
    void Start() override;
    void Update() override;

    void OnActiveTalentByUI();
    bool IsButtonTalentAvailable() const;

private:
    void LayOutMarkers();
    void OnGameStarted();
    void SetLocked(bool value);
    void OnHold(const IntAndFloat& hold);
    void OnChangeCoins();
    void UpdatePointCount();

    void OnActiveTalent();
    Routine RocketFire();
    void DropItem(int poolId) const;
    Routine IEActiveShield();
    void SetZoneInvisible();
    void SetInvisible(const Talent_Invisible& zone, bool invisible) const;

    const DataTalents* dataTalents = nullptr;
    Ref<Node> parentTalentPoints;
    /// A marker for each possible charge; its parent is its socket.
    std::vector<Ref<Node>> objPoints;
    /// The sockets' places for a talent of one charge, of two, and so on.
    std::vector<std::vector<Vec2>> allParentPoints;
    LayerMask targetLayer;

    int talentId = -1;
    int pointMaxCount = 0;
    int pointCount = 0;
    /// Before the run starts, while the ship is dead, and after its victory.
    bool isLocked = true;
    /// The game time until which it cannot be used again.
    float lockedUntil = 0;
    /// Gold towards the next charge, and the run's gold when that was last counted.
    int points = 0;
    int spendCoins = 0;
    std::vector<Ref<Talent_Invisible>> allZoneInvisible;
};
