#pragma once

#include "engine/behaviour.h"
#include "play/weapons/weapon_interfaces.h"

class Tint;

/// A faint copy of the ship with a working main gun. It fires from where it was made for a few
/// seconds, then fades and destroys itself.
class MainGunGhost final : public Component {
public:
    /// The ship as it was when the ghost was called.
    struct Snapshot {
        /// What shows below it becomes the ghost's body.
        Ref<Node> bodySource;
        Ref<Node> gunTemplate;
        GunSetupData setupData;
        /// Its share of the real gun's damage.
        float dmgMul = 1;
        int level = 0;
        bool isSuper = false;
        /// The enemy bullets that it erases around itself.
        LayerMask sweepLayer;
    };

    void Update() override;

    void Setup(const Snapshot& ship);
    void ForceFadeOut();

private:
    void BuildBody(const Node& source);
    void BuildGun(const Snapshot& ship);
    Routine IELife();
    Routine IEFadeAndDie();
    Routine IEFade(float to);

    Ref<Tint> body;
    LayerMask sweepLayer;
    bool ending = false;
};
