/*
 * Loads the developer switches and words the notice about them.
 */
#include "data/dev_settings.h"

#include "engine/resources/resources.h"

const DevSettings* DevSettings::Instance() {
    // A null result is kept too, so a missing asset is not searched for again.
    static const DevSettings* const cached = Resources::Load<DevSettings>(ResourcePath);
    return cached;
}

std::string DevSettings::GetOnFlagsDescription() {
    return ShowAllPacks() ? "- Hien thi moi goi ban (showAllPacks): nguoi choi se thay TAT CA goi "
                            "sale ngay tu dau.\n"
                          : "";
}

REGISTER_ASSET(DevSettings);
