#include <gtest/gtest.h>

#include "engine/core/background.h"

namespace {

/// Each test's process ends the game's threads as the game does, before its statics go.
class EndBackground : public testing::Environment {
    void TearDown() override { Background::End(); }
};

[[maybe_unused]] testing::Environment* const endBackground =
    testing::AddGlobalTestEnvironment(new EndBackground);

}  // namespace
