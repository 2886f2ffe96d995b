#pragma once

#include "app/events.h"
#include "engine/scene/node.h"

// The events of a run, and the exact type that each is posted with.
//
//   OnSpawnEnemy         Ref<Node>   a counted enemy has entered the scene
//   OnEnemyDie           Ref<Node>   it was killed
//   OnEnemyKnockedOut    Ref<Node>   it is gone: killed, or out of the field for good
//   BossAppear           Ref<Node>
//   BusrtGolds           BurstData
//   CollectItems         Ref<Node>   a pickup has reached the ship, and pools itself afterwards
//   OnGetItemOverdrive   Vec2
//   OnPlayerChangeTalentPoint  int
//
// With nothing: GameStartedEvent (may come twice), ResumeGameEvent, AddCoin, OnPlayerTakeDamage,
// OnPlayerDie, OnReborn, OnExitReborn, OnVictory, EMPAttack, ChallengeFailedEvent, OnTouchBurst,
// OnActiveSkillButton, OnActiveOverdriveButton.

/// What a dying enemy leaves behind.
struct BurstData {
    Ref<Node> point;
    /// The worth of all its coins together.
    float price = 0;
    /// The pool id of a pickup to drop as well, or -1.
    int item = -1;
    /// The enemy's pool id.
    int id = 0;
};
