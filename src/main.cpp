/*
 * Turns the command line into `Arguments`, opens the platform layer with them and plays the game
 * until the window's loop returns. Options write straight into the struct as they are parsed,
 * except the window size, which goes to `Screen` at once. An exception that reaches `main` is
 * printed and ends the program with exit code 1.
 */
#include <iostream>
#include <random>

#include <CLI/CLI.hpp>

#include "app/startup.h"
#include "engine/audio/audio.h"
#include "engine/core/background.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/scene/routine.h"
#include "engine/window/window.h"
#include "platform/build_settings.h"
#include "platform/platform.h"
#include "platform/system/clipboard.h"
#include "tools/tools.h"

namespace {

struct Arguments {
    platform::Options platform{.openLinks = true};
    // Drawn afresh for a run without `--seed`, which overwrites it during the parse.
    uint64_t seed = std::random_device()();
    std::vector<std::string> tools;
};

// CLI11 keeps references to the members, so `arguments` must outlive the parse.
void DeclareOptions(CLI::App& app, Arguments& arguments) {
    app.failure_message(CLI::FailureMessage::help);
    app.footer(
        "The left mouse button is a finger; the right one or Space is a second. Escape goes back.");
    app.add_option("--data", arguments.platform.dataFolder,
                   "Where the save is kept (" + platform::DefaultDataFolder().string() + ")")
        ->type_name("DIR");
    app.add_option("--database", arguments.platform.databaseFile,
                   "The online database, which several installs may share")
        ->type_name("FILE");
    app.add_option_function<std::string>(
           "--size",
           [](const std::string& size) {
               if (!Screen::Configure(size)) throw CLI::ValidationError("--size", "not a size");
           },
           "Of the window (540x960)")
        ->type_name("WxH");
    app.add_option("--seed", arguments.seed, "For the game's random numbers")->type_name("N");
    app.add_flag("--developer", arguments.platform.developer, "Run as a developer build");
    // Each `--tool` takes one name, so two tools need the option twice.
    app.add_option("--tool", arguments.tools, "A developer tool to add; see docs/tools.md")
        ->type_name("NAME")
        ->allow_extra_args(false)
        ->needs("--developer");
}

void SetBackground(bool inBackground) {
    Audio::SetSuspended(inBackground);
    Game::SetPaused(inBackground);
}

// The window is a local made first, so it is still there when `Game::Quit` runs; tools and seed
// are in place before `Game::Start`.
void Play(const Arguments& arguments) {
    Window window(platform::Settings().productName);
    window.SetIcon("logon/icon");
    platform::Clipboard::Connect(Window::ClipboardText, Window::SetClipboardText);
    Audio::OpenDevice();
    for (const std::string& tool : arguments.tools) Tools::Install(tool);
    gameRandom.Seed(arguments.seed);

    Game::Start();
    window.Run({Game::RunFrame, SetBackground});
    Game::Quit();
}

}  // namespace

int main(int argc, char** argv) {
    const Finally endThreads(Background::End);  // however it ends, before the statics go
    CLI::App app(platform::Settings().productName + ", a space shooter.", "aviarel");
    Arguments arguments;
    try {
        DeclareOptions(app, arguments);  // its help names the data folder, which may be unknown
        // On a bad option or `--help` the macro returns from `main` here, before the platform is
        // opened.
        CLI11_PARSE(app, argc, argv);
        platform::Open(arguments.platform);
        Play(arguments);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        platform::Close();
        return 1;
    }
}
