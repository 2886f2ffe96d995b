/*
 * Starts the game on a temporary data folder, quits it after 20 frames and counts the threads
 * left.
 */
#include "app/startup.h"

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/render/renderer.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "support/scene_test.h"
#include "support/threads.h"

namespace {

namespace fs = std::filesystem;

/// Early in the first scene, while templates are parsed and pictures read ahead.
constexpr int framesBeforeTheQuit = 20;

class Startup : public SceneTest {
protected:
    Startup() {
        // mkdtemp overwrites the XXXXXX in place, so it needs a writable string.
        std::string name = fs::temp_directory_path() / "aviarel-startup-XXXXXX";
        folder = mkdtemp(name.data());
    }
    ~Startup() override { fs::remove_all(folder); }

    fs::path folder;
};

}  // namespace

TEST_F(Startup, AQuitSoonAfterTheLaunchEndsEveryThreadThatTheGameStarted) {
    platform::Clock::UseVirtualTime();
    platform::Open({.dataFolder = folder});
    Audio::OpenLoopback();
    Game::Start();
    for (int frame = 0; frame < framesBeforeTheQuit; ++frame) Game::RunFrame(Renderer::Draw);
    // Without other threads running here, the count of 1 after the quit would prove nothing.
    ASSERT_GT(Threads(), 1);

    Game::Quit();
    // The count comes after this, when just the test's own thread should remain.
    Background::End();
    EXPECT_EQ(Threads(), 1);
    EXPECT_TRUE(fs::exists(folder / "save.db"));
}
