#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "app/prefs/player_preferences.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/saturated.h"
#include "platform/date_time.h"

/// A flag that is stored as 0 for yes and 1 for no.
struct Inverted {};

/// The numbers that a saved value may hold. Only a damaged, edited or restored save holds one
/// outside them; it reads as `outside` where that is given, else as the nearer end.
template <class N>
struct Range {
    N lowest = std::numeric_limits<N>::lowest();
    N highest = std::numeric_limits<N>::max();
    std::optional<N> outside = std::nullopt;

    constexpr bool Holds(N value) const { return value >= lowest && value <= highest; }
    /// A float that is no number is below nothing and above nothing: it reads as the lowest.
    constexpr N Into(N value) const {
        if (Holds(value)) return value;
        if (outside) return *outside;
        return value > highest ? highest : lowest;
    }
};

/// The ranges that many saved numbers share.
namespace SavedRange {

/// What the player holds or has done, and the levels they reached.
inline constexpr Range<int> amount{.lowest = 0};
/// The same, where -1 says never or none.
inline constexpr Range<int> amountOrNone{.lowest = -1};
/// One of `count` choices from 0; anything else reads as `otherwise`.
constexpr Range<int> OneOf(int count, int otherwise) { return {0, count - 1, otherwise}; }
/// A share of the whole, as a volume.
inline constexpr Range<float> share{0, 1};

}  // namespace SavedRange

/// What a value that is not a number may hold: anything.
struct AnyValue {};

/// How a type lies in the preferences store. `Default` is what a constant can hold of it, and
/// `Bounds` what limits it.
template <class T>
struct Stored;

template <>
struct Stored<int> {
    using Value = int;
    using Default = int;
    using Bounds = Range<int>;
    static int Read(std::string_view key, int fallback) {
        return PlayerPreferences::GetInt(key, fallback);
    }
    static void Write(std::string_view key, int value) { PlayerPreferences::SetInt(key, value); }
};

template <>
struct Stored<float> {
    using Value = float;
    using Default = float;
    using Bounds = Range<float>;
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
    using Bounds = AnyValue;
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
    using Bounds = AnyValue;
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
    using Bounds = AnyValue;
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
///     inline constexpr Saved<int> Gold{.key = "GOLD", .fallback = 9, .range = SavedRange::amount};
///
/// A stored number is read within its range: one outside it is written back in range, with a
/// warning, so that nothing behind the accessor meets it.
template <class T, class... Ids>
struct Saved {
    using Value = Stored<T>::Value;
    using Default = Stored<T>::Default;
    using Bounds = Stored<T>::Bounds;

    std::string_view key;
    /// What an absent key reads as.
    Default fallback{};
    /// Takes the place of `fallback` where that is no constant.
    Default (*fallbackOf)(Ids...) = nullptr;
    Bounds range{};
    /// Gets the new value while the old one can still be read.
    void (*beforeWrite)(Ids..., Value) = nullptr;
    void (*afterWrite)(Ids..., Value) = nullptr;

    std::string Key(Ids... ids) const {
        return sizeof...(ids) == 0 ? std::string(key) : Format(key, ids...);
    }

    Value operator()(Ids... ids) const {
        const std::string text = Key(ids...);
        Value value = Stored<T>::Read(text, fallbackOf ? fallbackOf(ids...) : fallback);
        if constexpr (std::same_as<Bounds, AnyValue>) {
            return value;
        } else {
            // An absent key reads as its default, which the range need not hold.
            if (range.Holds(value) || !platform::Preferences::HasKey(text)) return value;
            return BringIntoRange(text, value, range);
        }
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

private:
    /// Past the hooks: the value that the player has is the same, only its spelling in the save
    /// changes.
    static Value BringIntoRange(const std::string& key, Value value, const Bounds& bounds) {
        const Value fixed = bounds.Into(value);
        Log::Warning("The save held {} for {}, out of its range; it now holds {}", value, key,
                     fixed);
        Stored<T>::Write(key, fixed);
        return fixed;
    }
};
