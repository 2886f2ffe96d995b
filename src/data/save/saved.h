#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "app/prefs/player_preferences.h"
#include "engine/core/format.h"
#include "engine/core/saturated.h"
#include "platform/date_time.h"

/// A flag that is stored as 0 for yes and 1 for no.
struct Inverted {};

/// How a type lies in the preferences store. `Default` is what a constant can hold of it.
template <class T>
struct Stored;

template <>
struct Stored<int> {
    using Value = int;
    using Default = int;
    static int Read(std::string_view key, int fallback) {
        return PlayerPreferences::GetInt(key, fallback);
    }
    static void Write(std::string_view key, int value) { PlayerPreferences::SetInt(key, value); }
};

template <>
struct Stored<float> {
    using Value = float;
    using Default = float;
    static float Read(std::string_view key, float fallback) {
        return PlayerPreferences::GetFloat(key, fallback);
    }
    static void Write(std::string_view key, float value) {
        PlayerPreferences::SetFloat(key, value);
    }
};

/// Any number but `yes` reads as no.
template <int yes>
struct StoredFlag {
    using Value = bool;
    using Default = bool;
    static bool Read(std::string_view key, bool fallback) {
        return PlayerPreferences::GetInt(key, fallback ? yes : 1 - yes) == yes;
    }
    static void Write(std::string_view key, bool value) {
        PlayerPreferences::SetInt(key, value ? yes : 1 - yes);
    }
};

template <>
struct Stored<bool> : StoredFlag<1> {};

template <>
struct Stored<Inverted> : StoredFlag<0> {};

template <>
struct Stored<std::string> {
    using Value = std::string;
    using Default = std::string_view;
    static std::string Read(std::string_view key, std::string_view fallback) {
        return PlayerPreferences::GetString(key, fallback);
    }
    static void Write(std::string_view key, std::string_view value) {
        PlayerPreferences::SetString(key, value);
    }
};

/// Anything but a date text reads as the zero date.
template <>
struct Stored<platform::DateTime> {
    using Value = platform::DateTime;
    struct Default {};
    static Value Read(std::string_view key, Default) {
        return Value::FromBinaryText(PlayerPreferences::GetString(key)).value_or(Value());
    }
    static void Write(std::string_view key, Value value) {
        PlayerPreferences::SetString(key, value.ToBinaryText());
    }
};

/// A value the player keeps between launches: a constant that names its key and holds no state.
/// `Ids` are the types of the key's placeholders.
///
///     inline constexpr Saved<int> Ruby{"RESOURCE_RUBY", 0};       // Ruby(), Ruby.Set(5)
///     inline constexpr Saved<bool, int> IsNew{"NEW_{0}", true};   // IsNew(id), IsNew.Set(id, no)
///     inline constexpr Saved<int> Gold{.key = "GOLD", .fallback = 9, .beforeWrite = OnGold};
template <class T, class... Ids>
struct Saved {
    using Value = Stored<T>::Value;
    using Default = Stored<T>::Default;

    std::string_view key;
    /// What an absent key reads as.
    Default fallback{};
    /// Takes the place of `fallback` where that is no constant.
    Default (*fallbackOf)(Ids...) = nullptr;
    /// Gets the new value while the old one can still be read.
    void (*beforeWrite)(Ids..., Value) = nullptr;
    void (*afterWrite)(Ids..., Value) = nullptr;

    std::string Key(Ids... ids) const {
        return sizeof...(ids) == 0 ? std::string(key) : Format(key, ids...);
    }

    Value operator()(Ids... ids) const {
        return Stored<T>::Read(Key(ids...), fallbackOf ? fallbackOf(ids...) : fallback);
    }

    void Set(Ids... ids, const Value& value) const {
        if (beforeWrite) beforeWrite(ids..., value);
        Stored<T>::Write(Key(ids...), value);
        if (afterWrite) afterWrite(ids..., value);
    }

    /// Stops at the ends of the int range, so that a fortune never turns into a debt.
    void Add(Ids... ids, int amount) const
        requires std::same_as<T, int>
    {
        Set(ids..., SaturatedSum((*this)(ids...), amount));
    }

    /// None while the key is absent, which the cloud backup tells from an empty text.
    std::optional<Value> Find(Ids... ids) const {
        if (!platform::Preferences::HasKey(Key(ids...))) return std::nullopt;
        return (*this)(ids...);
    }

    /// The reverse of `Find`: none removes the key.
    void Restore(Ids... ids, const std::optional<Value>& value) const {
        value ? Set(ids..., *value) : Clear(ids...);
    }

    void Clear(Ids... ids) const { platform::Preferences::DeleteKey(Key(ids...)); }
};
