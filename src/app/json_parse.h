#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json_fwd.hpp>

/// Text that is no JSON, or JSON of the wrong shape.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Any JSON value, kept as its text.
struct RawJson {
    std::string text = "null";
};

namespace json_detail {

using Json = nlohmann::ordered_json;

std::string Print(const std::function<void(Json&)>& fill);
void Parse(std::string_view text, const std::function<void(const Json&)>& read);

void Write(Json& json, bool value);
void Write(Json& json, int value);
void Write(Json& json, int64_t value);
void Write(Json& json, float value);
void Write(Json& json, double value);
void Write(Json& json, const std::string& value);
void Write(Json& json, const RawJson& value);
void MakeArray(Json& json);
void MakeObject(Json& json);
Json& AddElement(Json& array);
Json& AddMember(Json& object, const std::string& name);

void Read(const Json& json, bool& value);
void Read(const Json& json, int& value);
void Read(const Json& json, int64_t& value);
void Read(const Json& json, float& value);
void Read(const Json& json, double& value);
void Read(const Json& json, std::string& value);
void Read(const Json& json, RawJson& value);
bool IsNull(const Json& json);
const Json* FindMember(const Json& object, const std::string& name);
void ForElements(const Json& array, const std::function<void(const Json&)>& read);
void ForMembers(const Json& object,
                const std::function<void(const std::string&, const Json&)>& read);
int KeyNumber(const std::string& name);

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Map = requires { typename T::mapped_type; };
template <class T>
concept List = requires(T list) { list.emplace_back(); };

template <class T>
void Write(Json& json, const T& value);
template <class T>
void Read(const Json& json, T& value);

struct MemberWriter {
    MemberWriter& operator()(const std::string& name, const auto& value) {
        Write(AddMember(object, name), value);
        return *this;
    }
    Json& object;
};

struct MemberReader {
    template <class T>
    MemberReader& operator()(const std::string& name, T& value) {
        const Json* member = FindMember(object, name);
        if (member && (Optional<T> || !IsNull(*member))) Read(*member, value);
        return *this;
    }
    const Json& object;
};

template <class T>
void Write(Json& json, const T& value) {
    if constexpr (std::is_enum_v<T>) {
        Write(json, static_cast<int>(value));
    } else if constexpr (Optional<T>) {
        if (value) Write(json, *value);
    } else if constexpr (Map<T>) {
        MakeObject(json);
        for (const auto& [key, entry] : value) {
            if constexpr (std::is_same_v<typename T::key_type, int>) {
                Write(AddMember(json, std::to_string(key)), entry);
            } else {
                Write(AddMember(json, key), entry);
            }
        }
    } else if constexpr (List<T>) {
        MakeArray(json);
        for (const typename T::value_type& element : value) Write(AddElement(json), element);
    } else {
        MakeObject(json);
        MemberWriter writer{json};
        const_cast<T&>(value).Members(writer);  // one list serves both ways; the writer only reads
    }
}

template <class T>
T ReadNew(const Json& json) {
    T value{};
    Read(json, value);
    return value;
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadNew<int>(json));
    } else if constexpr (Optional<T>) {
        value = IsNull(json) ? T() : T(ReadNew<typename T::value_type>(json));
    } else if constexpr (Map<T>) {
        value.clear();
        ForMembers(json, [&](const std::string& name, const Json& member) {
            if constexpr (std::is_same_v<typename T::key_type, int>) {
                Read(member, value[KeyNumber(name)]);
            } else {
                Read(member, value[name]);
            }
        });
    } else if constexpr (List<T>) {
        value.clear();
        ForElements(json, [&](const Json& element) {
            value.push_back(ReadNew<typename T::value_type>(element));
        });
    } else {
        MemberReader reader{json};
        value.Members(reader);
    }
}

}  // namespace json_detail

/// JSON text of numbers, flags, texts, enumerations (as numbers), `std::optional` (none is null),
/// vectors, maps with text or int keys, and records. A record lists its members once, in order:
///
///     void Members(auto& members) { members("id", id)("stock", stock); }
///
/// Reading goes by name. It passes over unknown members, and a member that is missing (or null,
/// unless it is optional) keeps its initial value.
namespace JsonParse {

template <class T>
std::string ToJson(const T& value) {
    return json_detail::Print([&](json_detail::Json& json) { json_detail::Write(json, value); });
}

/// Throws `JsonError`. Ask for a `std::optional<T>` to accept the text "null".
template <class T>
T FromJson(std::string_view text) {
    T value{};
    json_detail::Parse(text, [&](const auto& json) { json_detail::Read(json, value); });
    return value;
}

/// None for "null" and for whatever `FromJson` rejects.
template <class T>
std::optional<T> TryFromJson(std::string_view text) {
    try {
        return FromJson<std::optional<T>>(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace JsonParse
