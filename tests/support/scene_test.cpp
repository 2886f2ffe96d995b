/*
 * Gives a test the engine with a captured log, runs frames by count, time or condition, and makes
 * nodes from templates or YAML. Each test needs a fresh process, and a log line not taken by the
 * end fails it.
 */
#include "support/scene_test.h"

#include "app/startup.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"

SceneTest::SceneTest() {
    static bool isFirstInProcess = true;
    EXPECT_TRUE(std::exchange(isFirstInProcess, false))
        << "Each of these tests needs a process of its own: run them through CTest.";
    Log::SetFilter(LogLevel::Warning);
    // The sink holds `this`, so the destructor has to remove it.
    Log::SetSink([this](LogLevel, const std::string& text) { log += text + '\n'; });
}

SceneTest::~SceneTest() {
    // Hooks and listeners may point at the test's own variables, which are gone by now, so the
    // scene is left as it is.
    Log::SetSink({});
    EXPECT_EQ(log, "") << "The game logged this.";
}

void SceneTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Game::RunFrame();
}

void SceneTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * Time::framesPerSecond));
}

bool SceneTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is checked before the first frame and after the last. `seconds` must not be
    // negative, or `left` never meets zero.
    for (int left = RoundToInt(seconds * Time::framesPerSecond); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

Ref<Node> SceneTest::Spawn(std::string_view path, const Ref<Node>& parent) {
    const Ref<Node> original = Resources::Template(path);
    if (!original) throw std::runtime_error("no usable template " + std::string(path));
    return original->Clone(parent);
}

Ref<Node> SceneTest::Build(const std::string& yaml, const Ref<Node>& parent) {
    static int count = 0;
    // The counter gives each definition a path of its own, so none replaces an earlier one.
    const std::string path = "Tests/" + std::to_string(count++) + "/Root";
    Resources::Define(path, yaml);
    return Spawn(path, parent);
}
