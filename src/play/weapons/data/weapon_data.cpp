/*
 * Registers the weapon data assets and names the fields that they are filled from. A derived kind
 * calls its base's `Describe` first and then adds its own fields. `GunData` has no such call, as
 * it is no `WeaponData` and only points to one.
 */
#include "play/weapons/data/weapon_data.h"

REGISTER_ASSET(WeaponData, GunBulletData, GunBulletArrangeData, GunAutoBulletData,
               GunAutoMultiBulletRotate, GunAutoMultiBurnBulletRotate, GunData, DataBalanceCannon6,
               DataBalanceDrone5, DataBalanceDrone6, DataBalanceDrone9);

void GunBulletData::Describe(Fields& fields) {
    WeaponData::Describe(fields);
    fields("bullets", bullets)("speedBullet", speedBullet)("shotRate", shotRate);
    fields("lifeTime", lifeTime)("auto", isAuto);
}

void GunData::Describe(Fields& fields) {
    fields("turnCount", turnCount)("turnRate", turnRate)("gunType", gunType)("data", data);
    fields("type", type)("dataType", dataType);
}

void DataBalanceCannon6::Describe(Fields& fields) {
    // Brings in the fields of `WeaponData` as well, since that `Describe` calls its own base in
    // turn.
    GunBulletData::Describe(fields);
    fields("turnRate", turnRate);
    fields("allLevelDurations", allLevelDurations)("allLevelNumbers", allLevelNumbers);
}

void DataBalanceDrone5::Describe(Fields& fields) {
    WeaponData::Describe(fields);
    fields("timeCharge", timeCharge)("timeAttack", timeAttack);
}

void DataBalanceDrone6::Describe(Fields& fields) {
    WeaponData::Describe(fields);
    fields("shotRate", shotRate)("turnNumber", turnNumber);
}

void DataBalanceDrone9::Describe(Fields& fields) {
    GunBulletData::Describe(fields);
    fields("range", range)("number", number);
}
