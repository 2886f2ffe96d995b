/*
 * Converts between text and a JSON tree, and reads or writes single values for the templates in
 * the header. Print lets its callback fill a fresh tree and then dumps it; Parse builds a tree and
 * lends it to its callback, so no reference into it may be kept afterwards. Values of the wrong
 * type end in a JsonError through Expect, and ParseText turns the parser's own errors into the
 * same type.
 */
#include "app/json_parse.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace json_detail {
namespace {

/// Far deeper than any record, and shallow enough for the stack.
constexpr int maxDepth = 64;

void Expect(bool isAsExpected, std::string_view expected, const Json& found) {
    if (!isAsExpected) {
        throw JsonError(fmt::format("Expected {}, found {}", expected, found.type_name()));
    }
}

Json ParseText(std::string_view text) {
    try {
        // The callback sees the depth during parsing, so the limit strikes before the whole tree
        // is built. JsonError is no Json::exception and passes the catch below unchanged.
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            if (depth > maxDepth) throw JsonError("Nested too deeply");
            return true;
        });
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Dump(const Json& json) {
    // Invalid UTF-8 in a text becomes the replacement character; by default dump would throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Integer>
Integer ReadInteger(const Json& json) {
    using Limits = std::numeric_limits<Integer>;
    Expect(json.is_number(), "a number", json);
    // Unsigned numbers are read as such: through int64_t, 18446744073709551615 would turn into -1
    // and pass the range check.
    const auto number = json.is_number_float()      ? json.get<long double>()
                        : json.is_number_unsigned() ? json.get<uint64_t>() * 1.L
                                                    : json.get<int64_t>() * 1.L;
    // 3.0 reads as 3, while 2.5 fails, as does 3000000000 for an int. The cast below needs this
    // check, being undefined out of range.
    Expect(number == std::trunc(number) && number >= Limits::min() && number <= Limits::max(),
           "a whole number in range", json);
    return static_cast<Integer>(number);
}

}  // namespace

std::string Print(const std::function<void(Json&)>& fill) {
    Json json;
    fill(json);
    return Dump(json);
}

void Parse(std::string_view text, const std::function<void(const Json&)>& read) {
    read(ParseText(text));
}

void Write(Json& json, bool value) { json = value; }
void Write(Json& json, int value) { json = value; }
void Write(Json& json, int64_t value) { json = value; }
// By way of its shortest text, or 0.1f would be written with seventeen digits.
void Write(Json& json, float value) { json = std::stod(fmt::format("{}", value)); }
void Write(Json& json, double value) { json = value; }
void Write(Json& json, const std::string& value) { json = value; }
// Parsed again, so that it nests as a value and not as a quoted string; malformed text throws even
// while writing.
void Write(Json& json, const RawJson& value) { json = ParseText(value.text); }
void MakeArray(Json& json) { json = Json::array(); }
void MakeObject(Json& json) { json = Json::object(); }
// The reference holds only until the next addition, which may move the elements.
Json& AddElement(Json& array) { return array.emplace_back(); }
Json& AddMember(Json& object, const std::string& name) { return object[name]; }

void Read(const Json& json, bool& value) {
    Expect(json.is_boolean(), "true or false", json);
    value = json.get<bool>();
}

void Read(const Json& json, int& value) { value = ReadInteger<int>(json); }
void Read(const Json& json, int64_t& value) { value = ReadInteger<int64_t>(json); }
void Read(const Json& json, float& value) { value = static_cast<float>(ReadNew<double>(json)); }

void Read(const Json& json, double& value) {
    Expect(json.is_number(), "a number", json);
    value = json.get<double>();
}

void Read(const Json& json, std::string& value) {
    Expect(!json.is_structured(), "a text", json);
    // A number or flag is taken as its printed text, so 12 gives "12"; null gives an empty text.
    value = json.is_string() ? json.get<std::string>() : json.is_null() ? "" : Dump(json);
}

void Read(const Json& json, RawJson& value) { value.text = Dump(json); }

bool IsNull(const Json& json) { return json.is_null(); }

const Json* FindMember(const Json& object, const std::string& name) {
    Expect(object.is_object(), "an object", object);
    const auto member = object.find(name);
    // Null means absent; a member that holds null still gives a pointer.
    return member == object.end() ? nullptr : &*member;
}

void ForElements(const Json& array, const std::function<void(const Json&)>& read) {
    Expect(array.is_array(), "an array", array);
    for (const Json& element : array) read(element);
}

void ForMembers(const Json& object,
                const std::function<void(const std::string&, const Json&)>& read) {
    Expect(object.is_object(), "an object", object);
    for (const auto& [name, member] : object.items()) read(name, member);
}

int KeyNumber(const std::string& name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    // "12a" stops early, "" has no digits and "99999999999" overflows, so all three throw; "-3" is
    // accepted.
    if (error != std::errc() || end != name.data() + name.size()) {
        throw JsonError("The key \"" + name + "\" is no number");
    }
    return number;
}

}  // namespace json_detail
