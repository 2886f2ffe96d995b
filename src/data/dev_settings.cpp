#include "data/dev_settings.h"

#include "engine/resources/resources.h"

const DevSettings* DevSettings::Instance() {
    static const DevSettings* const cached = Resources::Load<DevSettings>(ResourcePath);
    return cached;
}

REGISTER_ASSET(DevSettings);
