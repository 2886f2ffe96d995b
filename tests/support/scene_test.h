#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behaviour.h"
#include "engine/core/log.h"

/// The fixture for anything that needs frames. A warning or an error in the log fails the test
/// unless the test takes it with `TakeLog`.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    static void RunFrames(int count = 1);
    static void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false if it does not within that real time.
    static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// A copy of a template in the scene.
    static Ref<Node> Spawn(std::string_view path, const Ref<Node>& parent = {});
    /// The same from a template written in the test.
    static Ref<Node> Build(const std::string& yaml, const Ref<Node>& parent = {});

    /// The warnings and errors since the last call, one to a line.
    std::string TakeLog() { return std::exchange(log, {}); }

private:
    std::string log;
};

inline void PrintTo(Vec2 value, std::ostream* out) {
    *out << '(' << value.x << ", " << value.y << ')';
}

#define EXPECT_NEAR_POINT(actual, ...) \
    EXPECT_LT(Distance((actual), Vec2 __VA_ARGS__), 1e-3f) << testing::PrintToString(actual)
