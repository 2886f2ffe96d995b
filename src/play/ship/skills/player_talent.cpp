/*
 * Spends charges on one of five powers and earns them back from gold. Start reads the talent and
 * lays out its markers, but use stays locked until the game-started event, which also begins
 * listening for the hold gesture and for coins. Button and gesture both pass through
 * IsButtonTalentAvailable before OnActiveTalent takes a charge and picks the power.
 * UpdatePointCount must follow a change of pointCount, since it brings the HUD, the event's
 * listeners and the markers into line. Invisibility zones are polled in Update until they end.
 */
#include "play/ship/skills/player_talent.h"

#include "app/input/player_input.h"
#include "app/pool/pooling_manager.h"
#include "app/util/int_and_float.h"
#include "data/balance/run/data_balance_talent.h"
#include "data/data_talents.h"
#include "data/save/data_save_talent.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/sweep.h"
#include "play/projectiles/talents/talent_invisible.h"
#include "play/run/data_collect.h"
#include "play/run/game_play_manager.h"
#include "play/run/hud/run_hud.h"
#include "play/run/run_events.h"

REGISTER_COMPONENT(PlayerTalent);

namespace {

// These values, 0 to 4 in this order, are compared with the saved talent id, so reordering them
// would change which power a saved id fires.
enum TalentId { Rockets, Bomb, Stun, Shield, Invisibility };

constexpr int rocketId = 80005;
constexpr int bombId = 94003;
constexpr int stunId = 94001;
constexpr int shieldId = 94008;
constexpr int zoneId = 94004;

constexpr float lockBetweenUses = 0.2f;
constexpr float rocketInterval = 0.02f;
constexpr int rocketSpread = 15;
constexpr float rocketSpeed = 18;
constexpr float rocketLifetime = 8;
constexpr float rocketZ = 5;

/// Null where there is no HUD.
HudButton* TalentButton() {
    const auto run = GamePlayManager::Existing();
    return run && run->hud ? &run->hud->talent : nullptr;
}

void OnRocketCollided(const Ref<Node>& hit, Vec2) {
    HurtByRule(hit, DataBalanceTalent::GetRocketDamage, false);
}

}  // namespace

void PlayerTalent::Describe(Fields& fields) {
    fields("dataTalents", dataTalents)("targetLayer", targetLayer)("objPoints", objPoints);
    fields("parentTalentPoints", parentTalentPoints)("allParentPoints", allParentPoints);
}

void PlayerTalent::Start() {
    talentId = DataSaveTalent::CurrentTalentID();
    // Leaving here registers no listener and keeps pointCount at 0 and isLocked true, so the
    // button check stays false.
    if (!DataSaveTalent::HasChargedTalent()) return SetEnabled(false);

    const DataTalent* listed = dataTalents->Find(talentId);
    const DataTalent& talent = listed ? *listed : dataTalents->AllTalents.at(0);
    pointMaxCount = pointCount = talent.Point;
    if (HudButton* button = TalentButton()) button->icon->SetSprite(talent.Icon);
    LayOutMarkers();
    UpdatePointCount();

    Events::Listen(EventID::GameStartedEvent, this, &PlayerTalent::OnGameStarted);
    Events::Listen(EventID::OnReborn, this, [this] { SetLocked(false); });
    for (const EventID id : {EventID::OnPlayerDie, EventID::OnVictory}) {
        Events::Listen(id, this, [this] { SetLocked(true); });
    }
}

void PlayerTalent::LayOutMarkers() {
    // Layouts are indexed by charge count less one: a talent of 3 charges uses entry 2, and at
    // least one charge is required. Markers beyond that layout have their sockets switched off.
    const std::vector<Vec2>& layout = allParentPoints.at(pointMaxCount - 1);
    for (size_t index = 0; index < objPoints.size(); ++index) {
        const Ref<Node> socket = objPoints[index]->Parent();
        socket->SetActive(index < layout.size());
        if (index < layout.size()) socket->SetLocalPosition(layout[index]);
    }
}

void PlayerTalent::OnGameStarted() {
    Events::StopListening(EventID::GameStartedEvent, this);
    Events::Listen(EventID::OnHold, this, &PlayerTalent::OnHold);
    Events::Listen(EventID::AddCoin, this, &PlayerTalent::OnChangeCoins);
    UpdatePointCount();
    SetLocked(false);
}

void PlayerTalent::SetLocked(bool value) {
    isLocked = value;
    parentTalentPoints->SetActive(!value);
}

void PlayerTalent::UpdatePointCount() {
    if (HudButton* button = TalentButton()) button->count->SetText(std::to_string(pointCount));
    Events::Post(EventID::OnPlayerChangeTalentPoint, pointCount);
    for (int index = 0; index < std::ssize(objPoints); ++index) {
        objPoints[index]->SetActive(index < pointCount);
    }
}

void PlayerTalent::OnChangeCoins() {
    const int coinPerPoint = DataBalanceTalent::GetGoldCollectPricePerPoint(talentId);
    // Adds only the gold gained since the last count. At 100 per charge, with 30 left over and
    // gold risen from 200 to 450, points becomes 280: two charges come back and 80 stays. Charges
    // above the maximum are dropped, not stored.
    points += DataCollect::Gold - std::exchange(spendCoins, DataCollect::Gold);
    if (points < coinPerPoint) return;
    pointCount = std::min(pointCount + points / coinPerPoint, pointMaxCount);
    points %= coinPerPoint;
    UpdatePointCount();
}

bool PlayerTalent::IsButtonTalentAvailable() const {
    return pointCount > 0 && !isLocked && Time::HasReached(Time::Now(), lockedUntil);
}

void PlayerTalent::OnActiveTalentByUI() {
    if (IsButtonTalentAvailable()) OnActiveTalent();
}

void PlayerTalent::OnHold(const IntAndFloat& hold) {
    if (hold.intVal == Oru::Gestures::PlayerInput::secondFinger) OnActiveTalentByUI();
}

void PlayerTalent::OnActiveTalent() {
    --pointCount;
    Events::Post(EventID::OnTouchBurst);
    UpdatePointCount();
    // Set before the power is chosen, because the shield adds its own duration to it.
    lockedUntil = Time::Now() + lockBetweenUses;
    switch (talentId) {
        case Rockets: Run(RocketFire()); break;
        case Bomb: DropItem(bombId); break;
        case Stun: DropItem(stunId); break;
        case Shield: Run(IEActiveShield()); break;
        case Invisibility: SetZoneInvisible(); break;
    }
}

Routine PlayerTalent::RocketFire() {
    for (int rocket = 0; rocket < DataBalanceTalent::RocketCount; ++rocket) {
        // The charge is already taken, so pointCount is the index of the marker just hidden: going
        // from 3 charges to 2, that is objPoints[2]. It is read again for each rocket, and gold
        // may refill charges in mid-volley, hence the limit to the last marker.
        const Node& spentMarker = *objPoints[std::min<size_t>(pointCount, objPoints.size() - 1)];
        const int angle = gameRandom.Range(-rocketSpread, rocketSpread);
        FireBullet(rocketId, spentMarker.Position(),
                   {.force = BulletForceType::Ally,
                    .targetLayer = targetLayer,
                    .speed = rocketSpeed,
                    .lifetime = rocketLifetime,
                    .angle = static_cast<float>(angle),
                    .onCollision = OnRocketCollided},
                   rocketZ);
        co_await Seconds(rocketInterval);
    }
}

void PlayerTalent::DropItem(int poolId) const { PoolingManager::Show(poolId, node->Position()); }

Routine PlayerTalent::IEActiveShield() {
    // Comes on top of the short lock, so the talent stays unusable until 0.2 seconds after the
    // shield's duration.
    lockedUntil += DataBalanceTalent::DurationShield;
    GamePlayManager::Instance()->SetActiveProtectiveShield(DataBalanceTalent::DurationShield);
    const Ref<Node> shield = PoolingManager::Show(shieldId, node->Position());
    if (!shield) co_return;
    shield->SetParent(node);
    co_await Seconds(DataBalanceTalent::DurationShield);
    shield->Get<Animator>()->SetTrigger("Hide");
}

void PlayerTalent::SetZoneInvisible() {
    const Ref<Node> copy = PoolingManager::GetObject(zoneId, node->Position());
    if (!copy) return;
    const auto zone = copy->Get<Talent_Invisible>();
    zone->Watch({node});
    // The callback may run when this component is gone, so it tests its Ref first. It takes the
    // zone off the list before withdrawing it, so that Update cannot report it again.
    zone->poolCallback = [self = Ref(this)](const Ref<Talent_Invisible>& ended) {
        if (!self) return;
        std::erase(self->allZoneInvisible, ended);
        self->SetInvisible(*ended, false);
    };
    allZoneInvisible.push_back(zone);
    // Activated last, so that the zone starts with its watch list and callback in place.
    copy->SetActive(true);
}

void PlayerTalent::Update() {
    // Entering and leaving are reported by the same call, repeated in every frame, so the handler
    // must tolerate repeats.
    for (const auto& zone : allZoneInvisible) SetInvisible(*zone, zone->Holds(node));
}

void PlayerTalent::SetInvisible(const Talent_Invisible& zone, bool invisible) const {
    const auto hitBox = node->GetInChildren<ObjectCollider>(Search::All);
    const auto cloak = hitBox ? hitBox->GetIInvisibleHandler() : nullptr;
    if (cloak) cloak->SetInvisible(zone.node, invisible, false);
}
