/*
 * Compares a field of the previous answer with an expected word and fails the command when the
 * relation does not hold. The path is followed step by step, and a step that leads nowhere gives
 * null rather than an error.
 */
#include <sstream>

#include "drive/driver.h"

namespace {

using drive::Json;

/// A step into a list is an index, `length`, or a field to take from every item.
Json StepInto(const Json& value, const std::string& step) {
    if (!value.is_array()) return value.is_object() ? value.value(step, Json()) : Json();
    if (step == "length") return value.size();
    if (!step.empty() && std::isdigit(static_cast<unsigned char>(step[0]))) {
        const size_t index = std::stoul(step);
        return index < value.size() ? value[index] : Json();
    }
    Json taken = Json::array();
    // The step is applied to each item in turn, so chapters.earned.gold gives a list of one number
    // per chapter.
    for (const Json& item : value) taken.push_back(StepInto(item, step));
    return taken;
}

Json FieldAt(Json value, const std::string& path) {
    // An empty path has no steps and yields the whole answer.
    std::istringstream steps(path);
    for (std::string step; std::getline(steps, step, '.');) value = StepInto(value, step);
    return value;
}

bool Equals(const Json& value, const std::string& word) {
    if (value.is_string()) return value == word;
    // Parsing without exceptions, so a word that is not JSON does not stop the command here.
    const Json wanted = Json::parse(word, nullptr, false);
    // The game's numbers are single precision.
    if (value.is_number_float() && wanted.is_number()) {
        // 0.7 in single precision widens to about 0.69999999, which would not equal the 0.7 parsed
        // from the word.
        return value.get<float>() == wanted.get<float>();
    }
    return value == wanted;
}

// Text is searched for a part only at the top. Inside a list or object, a string must match the
// whole word.
bool Has(const Json& value, const std::string& word) {
    if (value.is_string()) return value.get<std::string>().find(word) != std::string::npos;
    if (value.is_object() && value.contains(word)) return true;
    return value.is_structured() && std::ranges::any_of(value, [&](const Json& item) {
               return Equals(item, word) || (item.is_structured() && Has(item, word));
           });
}

bool Holds(const Json& value, const drive::Command& command) {
    const std::string& relation = command.Text(1);
    if (relation == "==") return Equals(value, command.Text(2));
    if (relation == "!=") return !Equals(value, command.Text(2));
    if (relation == "has") return Has(value, command.Text(2));
    if (relation == "lacks") return !Has(value, command.Text(2));
    // A value that is not a number satisfies neither < nor >.
    if (relation == "<") return value.is_number() && value.get<float>() < command.Float(2);
    if (relation == ">") return value.is_number() && value.get<float>() > command.Float(2);
    drive::Fail("the relation must be ==, !=, <, >, has or lacks");
}

}  // namespace

DRIVER_COMMAND(expect) {
    const Json value = FieldAt(drive::PreviousAnswer(), command.Text(0));
    if (!Holds(value, command)) {
        // Replaces invalid UTF-8 while printing, as dump would otherwise throw and hide the real
        // failure.
        drive::Fail(command.Text(0) + " is " +
                    value.dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}
