/*
 * Registers the asset type that pairs a gun type with data.
 */
#include "play/weapons/data/data_call_gun.h"

REGISTER_ASSET(DataCallGun);
