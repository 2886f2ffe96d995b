/*
 * Asks the platform's device information whether the internet can be reached.
 */
#pragma once

#include "platform/device.h"

namespace Network {

inline bool InternetAccess() { return platform::Device().internetReachable; }

}  // namespace Network
