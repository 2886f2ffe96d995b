/*
 * Runs the game from a script or from standard input and answers each command with a line of JSON.
 * Drive sets up the log, random seed, screen, clock and platform before the first command, while
 * the game itself waits for `launch`. Obey then feeds lines to drive::Execute until the input
 * ends, a script fails or the stage becomes Quit. The guards undo this from the inside out: first
 * the game or platform is closed, then a temporary save folder is removed, and last the background
 * threads end.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <mutex>

#include <CLI/CLI.hpp>

#include "app/startup.h"
#include "drive/driver.h"
#include "engine/core/background.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/window/window.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "tools/tools.h"

namespace {

struct Options {
    platform::Options platform;
    uint64_t seed = 1;
    std::string size = "540x960";
    std::string clock = "2026-03-03T12:00:00";
    std::vector<std::string> tools;
    std::string script;
};

enum class Stage { BeforeLaunch, Running, Quit };

Stage stage = Stage::BeforeLaunch;
// Held while the unread log is added to or taken, so that lines logged from several threads do not
// collide.
std::mutex logMutex;
drive::Json unreadLog = drive::Json::array();
bool hasLoggedError = false;

void Record(LogLevel level, const std::string& text) {
    if (level == LogLevel::Info && stage == Stage::BeforeLaunch) return;
    const std::lock_guard lock(logMutex);
    // The level's value is the index, so the names must stand in the order of LogLevel.
    const char* name = std::array{"info", "warning", "error"}[static_cast<int>(level)];
    hasLoggedError |= level == LogLevel::Error;
    unreadLog.push_back({{"level", name}, {"text", text}});
    std::cerr << name << ": " << text << '\n';
}

void SetClock(const std::string& text) {
    const auto time =
        platform::DateTime::Parse(text, "%Y-%m-%dT%H:%M:%S", platform::DateKind::Local);
    if (!time) drive::Fail("a time is written like 2026-03-03T12:00:00");
    platform::Clock::Set(*time);
}

void Quit() {
    // The stage changes first, so a second call does nothing. There is one after a `quit` command,
    // when the guard in Drive calls this again.
    const Stage before = std::exchange(stage, Stage::Quit);
    if (before == Stage::Running) Game::Quit();
    // Before launch there is no game to quit, only the platform that Drive opened.
    if (before == Stage::BeforeLaunch) platform::Close();
}

/// A script ends at its first failure; standard input goes on.
bool Obey(std::istream& input, const std::string& script) {
    int number = 0;
    // The stage is tested before reading, so no further line is taken from the input after `quit`.
    for (std::string line; stage != Stage::Quit && std::getline(input, line);) {
        ++number;
        const drive::Json answer = drive::Execute(line);
        if (answer.is_null()) continue;
        // Text that is not valid UTF-8 gets replacement characters, where a plain dump would
        // throw. The flush lets a program at the other end of a pipe read each answer at once.
        std::cout << answer.dump(-1, ' ', false, drive::Json::error_handler_t::replace)
                  << std::endl;
        if (!script.empty() && answer["ok"] == false) {
            std::cerr << script << ':' << number << ": " << line << '\n';
            return false;
        }
    }
    // A script whose commands all succeeded still fails if an error was logged and `errors` has
    // not cleared it.
    return script.empty() || !hasLoggedError;
}

int Drive(const Options& options) {
    Log::SetSink(Record);
    gameRandom.Seed(options.seed);
    if (!Screen::Configure(options.size)) drive::Fail("a size is written like 540x960");
    platform::Clock::UseVirtualTime();
    // Set before the platform opens, so that the time is already the chosen one when it starts.
    SetClock(options.clock);
    platform::Open(options.platform);
    const Finally quit(Quit);  // on a failure too, so that the save is written and let go of
    for (const std::string& tool : options.tools) Tools::Install(tool);

    std::ifstream file(options.script);
    const bool passed = Obey(options.script.empty() ? std::cin : file, options.script);
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

std::filesystem::path MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "aviarel-XXXXXX";
    // mkdtemp overwrites the six X's in place with the name it picked, so it needs the string's
    // own buffer.
    if (!mkdtemp(path.data())) drive::Fail("cannot make a temporary folder");
    return path;
}

}  // namespace

bool drive::HasLoggedError() {
    const std::lock_guard lock(logMutex);
    return hasLoggedError;
}

DRIVER_COMMAND(launch) {
    // A second `launch` fails but leaves the stage at Running, so Quit still closes the game.
    if (std::exchange(stage, Stage::Running) != Stage::BeforeLaunch)
        drive::Fail("already launched");
    Game::Start();
}

DRIVER_COMMAND(quit) { Quit(); }

// For looking at a scene by hand: the frames go on at the display's pace, with the real mouse and
// keys, and closing the window quits.
DRIVER_COMMAND(window) {
    Window window("aviarel-drive");
    window.Run({[](const std::function<void()>& draw) {
                    // These frames do not come from drive::Step, so EachFrame is raised here;
                    // without it hooks such as the pilot's would stand still.
                    drive::EachFrame()();
                    Game::RunFrame(draw);
                },
                Game::SetPaused});
    Quit();
}

DRIVER_COMMAND(clock) { SetClock(command.Text(0)); }

DRIVER_COMMAND(log) {
    const std::lock_guard lock(logMutex);
    command.answer["log"] = std::exchange(unreadLog, drive::Json::array());
}

DRIVER_COMMAND(errors) {
    const std::lock_guard lock(logMutex);
    command.answer["log"] = std::exchange(unreadLog, drive::Json::array());
    // Unlike `log`, this clears the error mark as well, so a script that provokes an error on
    // purpose can still pass.
    hasLoggedError = false;
}

int main(int argc, char** argv) {
    const Finally endThreads(Background::End);  // however it ends, before the statics go
    Options options;
    CLI::App app("Plays Aviarel 2 from commands, one a line. See docs/driver.md.");
    app.add_option("--data", options.platform.dataFolder,
                   "Save folder; a temporary one by default");
    app.add_option("--database", options.platform.databaseFile, "Online database file");
    app.add_option("--player", options.platform.playerName, "Who signs in to the games platform");
    app.add_option("--seed", options.seed, "Seed of the game's random numbers");
    app.add_option("--size", options.size, "Window size, as 540x960");
    app.add_option("--clock", options.clock, "Local time at the start");
    app.add_flag("--developer", options.platform.developer, "Act as a developer build");
    // Each `--tool` takes one value, or it would swallow the script's name as another tool; it is
    // repeated for more.
    app.add_option("--tool", options.tools, "A developer tool to add")
        ->allow_extra_args(false)
        ->needs("--developer");
    app.add_option("script", options.script, "Commands; standard input by default")
        ->check(CLI::ExistingFile);
    app.failure_message(CLI::FailureMessage::help);
    CLI11_PARSE(app, argc, argv);

    try {
        const bool isTemporary = options.platform.dataFolder.empty();
        if (isTemporary) options.platform.dataFolder = MakeTemporaryFolder();
        // Removes only a folder made here, not one given with `--data`. The error code keeps
        // remove_all from throwing out of the guard on a file system error.
        const Finally tidy([&] {
            std::error_code ignored;
            if (isTemporary) std::filesystem::remove_all(options.platform.dataFolder, ignored);
        });
        return Drive(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
