/*
 * Spawns ghosts of the active side's main gun, on a cycle set by the gun's rank and also at once
 * when the fire mode switches. Both ways pass `MayCall` and end in `SpawnGhost`, which notes the
 * time for that side, makes room in the list and hands the new ghost a snapshot of the attack's
 * present state. `Init` has to supply the attack and the guns first; until then `Update` does
 * nothing.
 */
#include "play/weapons/ghosts/main_gun_ghost_caller.h"

#include "play/ship/player_attack.h"
#include "play/weapons/ghosts/main_gun_ghost.h"
#include "play/weapons/shot_timer.h"

namespace {

struct GhostRank {
    /// Seconds from one ghost to the next.
    float cycle;
    float dmgMul;
    bool sweepsBullets;
};

/// From rank 1.
constexpr GhostRank ghostRanks[] = {
    {10, 0.3f, false}, {8, 0.5f, false}, {6, 0.8f, false}, {6, 0.8f, true}};
constexpr size_t MaxGhosts = 3;
constexpr float longAgo = -999;

// Rank 1 reads the first row; rank 4 gives a 6 second cycle, a share of 0.8 and the bullet sweep.
GhostRank GhostRankOf(int rank) { return AtLevel(ghostRanks, rank - 1); }

}  // namespace

void MainGunGhostCaller::Describe(Fields& fields) {
    fields("ghostBodySource", ghostBodySource)("enemyBulletLayer", enemyBulletLayer);
}

void MainGunGhostCaller::Init(const Ref<PlayerAttack>& attack, const WeaponPair& guns,
                              const GunSetupData& setup) {
    playerAttack = attack;
    mainGuns = guns;
    setupData = setup;
    lastGhostTime = {longAgo, longAgo};
}

void MainGunGhostCaller::Update() {
    if (!playerAttack) return;
    const int side = SideIndex(playerAttack->IsRightType());
    if (!MayCall(side)) return;
    if (Time::Now() - lastGhostTime[side] >= GhostRankOf(mainGuns.ranks[side]).cycle)
        SpawnGhost(side);
}

void MainGunGhostCaller::OnDisable() {
    // The list is emptied before the ghosts are destroyed, so enabling the component again starts
    // with none.
    for (const auto& ghost : std::exchange(ghosts, {})) {
        if (ghost) ghost->node->Destroy();
    }
}

void MainGunGhostCaller::OnFireModeSwitch(bool isRightType) {
    const int side = SideIndex(isRightType);
    // Skips the cycle check, but the spawn restarts the cycle of this side.
    if (MayCall(side)) SpawnGhost(side);
}

bool MainGunGhostCaller::MayCall(int side) const {
    return IsLive() && playerAttack && !playerAttack->isLocked && mainGuns.ranks[side] > 0 &&
           mainGuns.templates[side];
}

void MainGunGhostCaller::SpawnGhost(int side) {
    const GhostRank rank = GhostRankOf(mainGuns.ranks[side]);
    lastGhostTime[side] = Time::Now();

    // Ghosts that have destroyed themselves leave empty references. Dropping them first keeps them
    // out of the count and makes the front one safe to call.
    std::erase_if(ghosts, [](const Ref<MainGunGhost>& ghost) { return !ghost; });
    if (ghosts.size() >= MaxGhosts) {
        // The oldest of three leaves the list at once but takes its fade-out to vanish, so four
        // can be seen for a moment.
        ghosts.front()->ForceFadeOut();
        ghosts.pop_front();
    }

    const Ref<Node> place = Node::Create("MainGunGhost");
    place->SetPosition(playerAttack->GunWorldPosition());
    place->SetLocalScale(node->Scale());
    ghosts.push_back(place->Add<MainGunGhost>());
    ghosts.back()->Setup({.bodySource = ghostBodySource,
                          .gunTemplate = mainGuns.templates[side],
                          .setupData = setupData,
                          .dmgMul = rank.dmgMul,
                          .level = playerAttack->GetGunLevelWithRank(side),
                          .isSuper = playerAttack->IsSuperPowerUp(),
                          .sweepLayer = rank.sweepsBullets ? enemyBulletLayer : LayerMask{}});
}

REGISTER_COMPONENT(MainGunGhostCaller);
