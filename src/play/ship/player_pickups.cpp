/*
 * Turns whatever the ship collects into effects on its other components. OnCollectItems reads the
 * item's id, shows its name, hands the item to ItemManager, plays a sound and then applies the
 * effect by id. Supplies from crates and single pickups meet in CollectSupply, which records the
 * id and level before applying them, and which shares its handlers with several plain pickups.
 * Coins are priced by the stage fixed in Wake and by the gold the run already holds.
 */
#include "play/ship/player_pickups.h"

#include "app/audio/audio_manager.h"
#include "app/events.h"
#include "app/language/language_manager.h"
#include "app/pool/pooling_manager.h"
#include "data/balance/run/data_balance_items.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "play/run/data_collect.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_setup.h"
#include "play/run/hud/floating_text.h"
#include "play/run/items/item_manager.h"
#include "play/run/items/pickup.h"
#include "play/run/items/pickup_id.h"
#include "play/ship/player_attack.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "play/ship/player_item_timer.h"
#include "play/ship/player_power_up.h"
#include "play/ship/player_shield.h"
#include "play/ship/player_supply.h"

namespace {

using namespace PickupId;

/// What the pickups from `MainGunDamage` on give, at level 1.
constexpr std::array singleSupplies{
    SupplyId::MainGunDamage, SupplyId::Shockwave,    SupplyId::RotatingShield,
    SupplyId::DroneDamage,   SupplyId::DoubleDrones, SupplyId::CannonDamage,
};

constexpr int lasersId = 94005;
constexpr int megaBombId = 94006;

constexpr int firstCoinStage = 15;
constexpr int lastCoinStage = 80;
constexpr int lastLeanStage = 40;
constexpr float leanShare = 0.86f;
constexpr float coinSoundGap = 0.15f;

// The distance from MainGunDamage is the index into singleSupplies, so the order of that array has
// to follow the order of the pickup ids. Adding an entry there also widens the range accepted
// here.
bool IsSingleSupply(int id) {
    return id >= MainGunDamage && id - MainGunDamage < std::ssize(singleSupplies);
}

bool HasName(int id) {
    return (id >= Power && id <= Heal) || id == LootBox || id == SupplyCrate || IsSingleSupply(id);
}

void ShowEffectCollect(int id, Vec2 position) {
    if (!HasName(id)) return;
    const std::string name = language::LanguageManager::GetText(Format("txt_supply_name_{0}", id));
    // An id whose text is empty shows no label.
    if (!name.empty()) FloatingText::Show(name, position);
}

void PlaySound(AllClipName clip, float volume = 1) {
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, clip, volume);
}

// Ids without a case make no sound here. Coins play theirs from CollectCoin, which spaces out
// repeats.
void PlayPickupSound(int id) {
    using enum AllClipName;
    switch (id) {
        case Overdrive:
        case LootBox: return PlaySound(Sfx_CollectOverdrive);
        case Power: return PlaySound(Sfx_CollectPower, 0.6f);
        case SuperPower: return PlaySound(Sfx_CollectSupperPower);
        case Heal:
        case FullHeal: return PlaySound(Sfx_CollectHp);
        case CannonShot:
        case ClearingSwitch:
        case CarriedDevice:
        case DroppedDevice: return PlaySound(Sfx_CollectDroid);
    }
}

/// Once a run has earned its stage's limit, coins are worth next to nothing.
int CoinWorth(int stage, float factor) {
    // Integer division, so stage 37 gives tier 3. A big coin with factor 3 is then worth 4 * 3 *
    // 0.86 = 10.32, cut to 10, and the limit is 3 * 365 + 1500 = 2595 gold.
    const int tier = stage / 10;
    const float amount = (tier + 1) * factor * (stage <= lastLeanStage ? leanShare : 1);
    const int limit = tier * 365 + 1500;
    if (DataCollect::Gold < limit) return static_cast<int>(amount);
    // Past the limit the 10.32 of that coin shrinks to 1.03, cut to 1, and the larger of this and
    // a small random number is paid. The random number starts at 1, so a coin never pays 0.
    return std::max(static_cast<int>(amount * 0.1f), gameRandom.Range(1, 4));
}

}  // namespace

void PlayerPickups::Wake() {
    // Stage 3 pays like stage 15 and stage 95 like stage 80, which keeps the tier in CoinWorth
    // between 1 and 8.
    coinStage = Clamp(GameCampaignSetup::StageIndex, firstCoinStage, lastCoinStage);
}

void PlayerPickups::OnCollectItems(const Ref<Node>& item) {
    const int id = item->Get<IPooling>()->GetID();
    ShowEffectCollect(id, item->Position());
    // The item is still used after this call: ApplyPickup reads its position, and a crate's
    // supplies too. CollectItem must therefore leave the node and its components readable.
    ItemManager::Instance()->CollectItem(item);
    PlayPickupSound(id);
    ApplyPickup(id, item);
}

void PlayerPickups::ApplyPickup(int id, const Ref<Node>& item) {
    const Vec2 position = item->Position();
    switch (id) {
        case SmallCoin: return CollectCoin(1.5f);
        case BigCoin: return CollectCoin(3);
        case Overdrive: return Events::Post(EventID::OnGetItemOverdrive, position);
        case Power: return ship->powerUp->OnGetItemLvUp(position);
        case SuperPower: return ship->itemTimer->OnGetItemSuperPowerUp(position);
        case Heal: return ship->itemTimer->OnGetItemHealHP(position);
        case CannonShot: return AddCannonRound();
        case ClearingSwitch: ship->isClearBulletWhenTransform = true; return;
        case FullHeal: return ship->itemTimer->OnGetItemFullHp(position);
        case CarriedDevice: return DropItem(lasersId, true);
        case DroppedDevice: return DropItem(megaBombId, false);
        case LootBox: return ship->itemTimer->OnGetLootBox(position);
        case SupplyCrate: return CollectCrate(item);
    }
    // Reached by ids that have no case above; those outside the range of single supplies do
    // nothing.
    if (IsSingleSupply(id)) CollectSupply(singleSupplies[id - MainGunDamage], 1);
}

void PlayerPickups::CollectSupply(int id, int lv) {
    using namespace DataBalanceItems;
    // An id without a case below is only recorded here and has no further effect in this method.
    ship->playerSupply->CollectSupply(id, lv);

    // Supplies come without a pickup place, so their icons and sparks start at the ship.
    const Vec2 position = ship->parentSpaceship->Position();
    switch (id) {
        case SupplyId::SuperPower: ship->itemTimer->OnGetItemSuperPowerUp(position); break;
        case SupplyId::PowerLevel: ship->powerUp->OnGetItemLvUp(position); break;
        case SupplyId::Heal: ship->itemTimer->OnGetItemHealHP(position); break;
        case SupplyId::DoubleDrones: ship->itemTimer->OnGetItemX2Drone(position); break;
        case SupplyId::SuperDrones: ship->itemTimer->OnGetItemSuperPowerUpDrone(position); break;
        case SupplyId::Shockwave: GamePlayManager::Instance()->lvShockWave = lv; break;
        case SupplyId::RotatingShield: ship->playerShield->SetShieldRotate(lv); break;
        case SupplyId::CannonShot: AddCannonRound(); break;
        // The three damage bonuses are assigned and not added up, so collecting the next level
        // replaces the value of the last one.
        case SupplyId::MainGunDamage:
            ship->addDmgMainGunBySupply = GetMainGunIncreaseDamage(lv);
            break;
        case SupplyId::CannonDamage:
            ship->addDmgCannonBySupply = GetCannonIncreaseDamage(lv);
            break;
        case SupplyId::DroneDamage: ship->addDmgDroneBySupply = GetDroneIncreaseDamage(lv); break;
        case SupplyId::MaxHealth:
            // The full value goes up before the heal, so that the heal counts the raised value.
            ship->playerHealth->SetStartHealthPoint(GetIncreaseMaxHealthPoint(lv));
            ship->itemTimer->OnGetItemFullHp(position);
            break;
    }
}

void PlayerPickups::CollectCoin(float factor) {
    PlaySoundCoins();
    // CoinWorth reads the gold before this coin is added, so the coin that crosses the limit still
    // pays in full and the next one is cut.
    DataCollect::Gold += CoinWorth(coinStage, factor);
    Events::Post(EventID::AddCoin);
}

void PlayerPickups::PlaySoundCoins() {
    // Coins collected within 0.15 seconds of the last sound stay silent but still pay. The
    // starting value of -1 lets the first coin be heard.
    if (Time::Now() <= timeToPlaySoundCoins) return;
    timeToPlaySoundCoins = Time::Now() + coinSoundGap;
    PlaySound(AllClipName::Sfx_CollectCoin);
}

void PlayerPickups::CollectCrate(const Ref<Node>& crate) {
    const auto items = ItemManager::Instance();
    const auto supplies = crate->Get<ItemSupplies>();
    const int id = supplies->allItemIds.at(supplies->index);
    // The crate holds only the id, so the level is looked up among the supplies on offer. It stays
    // 0 if the id is not among them, and the last match wins if it appears twice.
    int level = 0;
    for (const auto& offered : items->dataItemSuppliesIngames) {
        if (offered.id == id) level = offered.level;
    }
    CollectSupply(id, level);
    items->CollectItemSupplies(crate);
}

void PlayerPickups::AddCannonRound() {
    // A reference into PlayerAttack, so the assignment changes its count directly. At
    // maxCannonRounds a further pickup adds nothing.
    int& rounds = ship->playerAttack->cannonsMultipleShot;
    rounds = std::min(rounds + 1, PlayerAttack::maxCannonRounds);
}

void PlayerPickups::DropItem(int poolId, bool onShip) {
    const Ref<Node> item = PoolingManager::GetObject(poolId, ship->parentSpaceship->Position());
    if (!item) return;
    // Parented, the item travels with the ship; otherwise it stays where it was dropped. It is
    // switched on last, once its place and parent are settled.
    if (onShip) item->SetParent(ship->parentSpaceship);
    item->SetActive(true);
}

REGISTER_COMPONENT(PlayerPickups);
