/*
 * Switches a gun's visible parts and attack effect along with its mode and firing flags, and works
 * out a hit's damage from the mode's data.
 */
#include "play/weapons/main_guns/main_gun.h"

void MainGun::DescribeMainGun(Fields& fields) {
    DescribeEquipment(fields);
    fields("shotData", shotData)("shotDataSuper", shotDataSuper);
    fields("fxAttack", fxAttack)("normalLook", normalLook)("superLook", superLook);
}

void MainGun::SetSuper(bool value) {
    isSuper = value;
    for (const auto& part : normalLook) part->SetActive(!isSuper);
    for (const auto& part : superLook) part->SetActive(isSuper);
}

void MainGun::SetAttacking(bool value) {
    isAttacking = value;
    if (fxAttack) fxAttack->SetActive(value);
}

float MainGun::HitDamage(float share, float extraBonus) const {
    // The extra bonus adds to the ship's factor instead of multiplying it: a factor of 1.5 and a
    // bonus of 0.2 give 1.7.
    const float factor = GunSetupData::Factor(ship.increaseMainGunDamage) + extraBonus;
    return factor * EquipmentDamage(share * ModeData().damage);
}
