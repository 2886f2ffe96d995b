#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "data/save/saved.h"
#include "platform/online/analytics.h"

/// What the event catalogue is built on. The game goes through game_analyser.h.
namespace GameAnalyser {

struct Param : platform::Analytics::Parameter {
    /// A text is cut to what the service accepts.
    Param(const char* key, std::string_view text);
    Param(const char* key, std::int64_t number) : Parameter{key, number} {}
};

inline constexpr Saved<int> rewardedDoneCount{.key = "ANALYTICS_RV_DONE_COUNT",
                                              .range = SavedRange::amount};
inline constexpr Saved<int> highestProgressNode{.key = "ANALYTICS_PP_NODE",
                                                .range = SavedRange::amount};

void Log(const char* eventName, std::vector<Param> params);

}  // namespace GameAnalyser
