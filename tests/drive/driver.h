#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/behaviour.h"

/// The whole game with a command reader in place of a window. See docs/driver.md.
namespace drive {

using Json = nlohmann::ordered_json;

/// One line of a script. A command fails by throwing.
struct Command {
    /// The words after the command's name, from 0. These fail on a missing or unfit word.
    const std::string& Text(size_t index) const;
    int Int(size_t index) const;
    float Float(size_t index) const;
    /// "on" or "off".
    bool Switch(size_t index) const;
    bool Has(size_t index) const { return index < words.size(); }

    std::vector<std::string> words;
    Json answer = {{"ok", true}};
};

constexpr float defaultPatience = 30;  // seconds

[[noreturn]] inline void Fail(const std::string& problem) { throw std::runtime_error(problem); }

/// Runs one line and answers it; null for a blank line or a comment.
Json Execute(const std::string& line);
const Json& PreviousAnswer();
bool HasLoggedError();

/// Runs frames, with everything that `EachFrame` and `Drawing` ask for.
void Step(int frames = 1);
/// Runs frames until it holds and answers how many; fails after `seconds`, naming `what`.
int StepUntil(const std::function<bool()>& holds, float seconds, const std::string& what);
/// Raised before each frame.
Signal<>& EachFrame();
/// When set, it draws every frame.
std::function<void()>& Drawing();

/// The node's full path. Shown siblings of one name are told apart as `Card[0]`, `Card[1]`.
std::string PathOf(const Node& node);
/// The shown nodes whose path ends in `path`, with or without such numbers.
std::vector<Ref<Node>> FindAllShown(const std::string& path);
/// Fails unless there is exactly one.
Ref<Node> FindShown(const std::string& path);

// Commands, conditions of `until` and fields of `state` register themselves where they are defined.
using Condition = std::function<bool()>;
bool AddCommand(const char* name, void (*run)(Command&));
/// `watch` gets the NAME word when the wait begins.
bool AddCondition(const char* kind, Condition (*watch)(const std::string& name));
bool AddState(void (*fill)(Json& state));

}  // namespace drive

#define DRIVER_COMMAND(name)                                               \
    static void Run_##name(drive::Command&);                               \
    static const bool added_##name = drive::AddCommand(#name, Run_##name); \
    static void Run_##name([[maybe_unused]] drive::Command& command)

#define DRIVER_CONDITION(kind)                                                   \
    static drive::Condition Watch_##kind(const std::string&);                    \
    static const bool watched_##kind = drive::AddCondition(#kind, Watch_##kind); \
    static drive::Condition Watch_##kind(const std::string& name)

#define DRIVER_STATE(part)                                          \
    static void Fill_##part(drive::Json&);                          \
    static const bool filled_##part = drive::AddState(Fill_##part); \
    static void Fill_##part(drive::Json& state)
