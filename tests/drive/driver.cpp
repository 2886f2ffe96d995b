/*
 * Turns lines of text into calls of registered commands, and their outcome into JSON. Execute
 * splits a line into words, Run looks up the first and hands the rest to the command, and a
 * standard exception thrown on the way becomes an answer with `ok` false. Commands, conditions and
 * state parts enter one registry during static initialisation, from the files that define them.
 * `until` and `state` at the end draw on the conditions and the state parts.
 */
#include "drive/driver.h"

#include <iomanip>
#include <map>
#include <sstream>

#include "engine/scene/scenes.h"

namespace drive {
namespace {

struct Registry {
    std::map<std::string, void (*)(Command&)> commands;
    std::map<std::string, Condition (*)(const std::string&)> conditions;
    std::vector<void (*)(Json&)> stateParts;
};

// The registry is made at the first call, so static initialisers in other files can register in
// whatever order they run.
Registry& Registered() {
    static Registry registry;
    return registry;
}

Json previousAnswer;

/// Splits as a shell would: quotes, backslashes, and `#` at the start of a word.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    bool inWord = false;
    char quote = 0;
    for (size_t at = 0; at < line.size(); ++at) {
        const char letter = line[at];
        if (!quote && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        if (!inWord && letter == '#') break;
        // A quote opens a word too, so `""` gives an empty word rather than none.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (letter == '\\' && quote != '\'' && at + 1 < line.size()) {
            words.back() += line[++at];
        } else if (quote ? letter == quote : letter == '"' || letter == '\'') {
            quote = quote ? 0 : letter;
        } else {
            words.back() += letter;
        }
    }
    if (quote) Fail("a quote is not closed");
    return words;
}

template <class Number>
Number ToNumber(const std::string& word) {
    std::istringstream stream(word);
    Number value{};
    // The word must be used up to its end: "12x" stops after 12 and fails, as does "1.5" when an
    // int is wanted.
    if (!(stream >> value) || !stream.eof()) Fail("'" + word + "' is not the number expected");
    return value;
}

Json Run(std::vector<std::string> words) {
    const auto found = Registered().commands.find(words.front());
    if (found == Registered().commands.end()) Fail("there is no command '" + words.front() + "'");
    Command command{{words.begin() + 1, words.end()}};
    found->second(command);
    return std::move(command.answer);
}

}  // namespace

const std::string& Command::Text(size_t index) const {
    if (!Has(index)) Fail("an argument is missing");
    return words[index];
}

int Command::Int(size_t index) const { return ToNumber<int>(Text(index)); }

float Command::Float(size_t index) const { return ToNumber<float>(Text(index)); }

bool Command::Switch(size_t index) const {
    if (Text(index) != "on" && Text(index) != "off") Fail("'on' or 'off' is expected");
    return Text(index) == "on";
}

Json Execute(const std::string& line) {
    try {
        const auto words = SplitWords(line);
        if (words.empty()) return nullptr;
        Json answer = Run(words);
        // `expect` does not replace the previous answer, so several in a row leave it the same. A
        // command that throws never gets here and leaves it too.
        if (words.front() != "expect") previousAnswer = answer;
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

const Json& PreviousAnswer() { return previousAnswer; }

int StepUntil(const Condition& holds, float seconds, const std::string& what) {
    int frames = 0;
    for (; !holds(); ++frames) {
        // The limit counts frames, not real time: at 60 frames per second, 2 seconds would allow
        // 120 steps. The condition is tried before the first step, so one that already holds
        // answers 0.
        if (frames >= seconds * Time::framesPerSecond) Fail("waited in vain for " + what);
        Step();
    }
    return frames;
}

bool AddCommand(const char* name, void (*run)(Command&)) {
    // Of two commands with one name the first stays, and the second gets false.
    return Registered().commands.emplace(name, run).second;
}

bool AddCondition(const char* kind, Condition (*watch)(const std::string&)) {
    return Registered().conditions.emplace(kind, watch).second;
}

bool AddState(void (*fill)(Json&)) {
    Registered().stateParts.push_back(fill);
    return true;
}

}  // namespace drive

DRIVER_COMMAND(until) {
    const auto& conditions = drive::Registered().conditions;
    const auto kind = conditions.find(command.Text(0));
    if (kind == conditions.end()) drive::Fail("cannot wait for a '" + command.Text(0) + "'");
    const drive::Condition holds = kind->second(command.Text(1));
    const float patience = command.Has(2) ? command.Float(2) : drive::defaultPatience;
    command.answer["frames"] =
        drive::StepUntil(holds, patience, command.Text(0) + " " + command.Text(1));
}

DRIVER_COMMAND(state) {
    command.answer["frame"] = Time::Frame();
    command.answer["scene"] = Scenes::Current();
    command.answer["boards"] = drive::Json::array();
    command.answer["timeScale"] = Time::Scale();
    // The parts write straight into the answer after the fields above, so a part that sets one of
    // those names replaces its value.
    for (const auto fill : drive::Registered().stateParts) fill(command.answer);
}
