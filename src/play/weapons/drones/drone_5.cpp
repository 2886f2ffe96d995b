#include "data/drone_wing_state.h"
#include "engine/render/effects/stroke.h"
#include "play/weapons/check_target.h"
#include "play/weapons/drones/drone_stun_lock.h"
#include "play/weapons/secondary_weapon.h"
#include "play/weapons/targeting.h"

/// Charges, then burns the nearest enemy in every physics step for a while. From rank 1 the laser
/// forks from that enemy to its neighbours.
class Drone5 final : public CheckTarget, public SecondaryWeapon<DataBalanceDrone5> {
public:
    Drone5() : SecondaryWeapon(&GunSetupData::increaseDroneDamage) {}

    void Describe(Fields& fields) override {
        CheckTarget::Describe(fields);
        DescribeWeapon(fields);
        fields("laser", laser)("chainLasers", chainLasers)("chainRange", chainRange);
    }

private:
    static constexpr std::array chainCount{0, 1, 2};
    static constexpr std::array chainDmgMul{0.2f, 0.2f, 0.2f, 0.3f};
    static constexpr std::array stunHold{0.f, 0.f, 0.f, 0.f, 0.5f};
    static constexpr float chainSearchInterval = 0.25f;
    /// Without it, a burn that kills at once would hardly be seen.
    static constexpr float afterglow = 0.12f;

    void PhysicsStep() override {
        if (!isAttack || !shotData) return;
        const bool isPhaseOver = Time::Now() > phaseEnd;
        if (!actived) {
            if (isPhaseOver) BeginPhase(true, shotData->timeAttack);
            return;
        }
        if (isPhaseOver) {
            BeginPhase(false, shotData->timeCharge / DroneWingState::FireRateMultiplier);
        } else {
            Check();
        }
        if (actived && target) {
            AttackLaser();
        } else if (laser->node->IsActive() && !HasPendingCall("HideBeams")) {
            CallAfter(afterglow, "HideBeams", [this] { HideBeams(); });
        }
    }

    void BeginPhase(bool burning, float seconds) {
        actived = burning;
        phaseEnd = Time::Now() + seconds;
    }

    /// Losing the target ends the burn, even if it was lost during the charge.
    void Check() {
        if (!target) target = FindAnotherTarget({});
        if (!target || IsTargetAlive()) return;
        BeginPhase(false, shotData->timeCharge);
        target = nullptr;
    }

    bool IsTargetAlive() const {
        const auto life = target->IsShown() ? target->GetInParents<IAlive>() : nullptr;
        return life && life->IsAlive();
    }

    void AttackLaser() {
        Burn(*laser, target, 1);
        UpdateChainBeams();
    }

    void UpdateChainBeams() {
        if (chainTimer.Take(chainSearchInterval)) FindChainTargets();
        for (size_t index = 0; index < chainLasers.size(); ++index) {
            Line& beam = *chainLasers[index];
            if (index < chainTargets.size() && CanBeAttacked(chainTargets[index])) {
                beam.node->SetPosition(target->Position());
                Burn(beam, chainTargets[index], ByRank(chainDmgMul));
            } else {
                beam.node->SetActive(false);
            }
        }
    }

    void Burn(Line& beam, const Ref<Node>& victim, float dmgMul) const {
        beam.to->SetPosition(victim->Position());
        beam.node->SetActive(true);
        HitEnemy(victim, dmgMul);
        DroneStunLock::TryStun(victim, ByRank(stunHold));
    }

    void FindChainTargets() {
        std::vector<Ref<Node>> taken{target};
        for (int chain = 0; chain < ByRank(chainCount); ++chain) {
            // A centre may lie a little outside the circle that its body reaches into.
            taken.push_back(
                NearestTarget(target->Position(), chainRange, chainRange + 1, targetLayer, taken));
        }
        chainTargets.assign(taken.begin() + 1, taken.end());
    }

    void HideBeams() {
        laser->node->SetActive(false);
        for (const auto& beam : chainLasers) beam->node->SetActive(false);
    }

    // Each runs from its own node to its `to`.
    Ref<Line> laser;
    std::vector<Ref<Line>> chainLasers;
    float chainRange = 4;

    /// Burning, as opposed to charging.
    bool actived = false;
    float phaseEnd = 0;
    std::vector<Ref<Node>> chainTargets;
    ShotTimer chainTimer;
};

REGISTER_COMPONENT(Drone5);
