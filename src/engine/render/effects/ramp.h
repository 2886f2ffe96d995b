/*
 * Lets a setting be written as a spread or a course instead of one number, and reads both from
 * data. A range is drawn from with the caller's random source, while a ramp is only looked up, at
 * a place the caller supplies. Reading a ramp checks the order that its lookup relies on, so code
 * that fills `stops` itself must keep them rising too.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/resources/fields.h"

/// Bounds to draw a number between. Written `[min, max]`, or as one number.
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    // Equal bounds take nothing from `random`, so a fixed value leaves its sequence as it was.
    float Draw(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
    friend constexpr FloatRange operator*(FloatRange range, float factor) {
        return {range.min * factor, range.max * factor};
    }

    float min;
    float max;
};

template <>
struct FieldTraits<FloatRange> {
    static void Read(FloatRange& value, const Data& data, const ReadContext& context) {
        const Vec2 bounds = ReadValue<Vec2>(data, context);
        value = {bounds.x, bounds.y};
    }
    static constexpr int channels = 2;
    static void Get(FloatRange value, float* out) { out[0] = value.min, out[1] = value.max; }
    static void Set(FloatRange& value, const float* in) { value = {in[0], in[1]}; }
};

/// A value that changes from 0 to 1. Written as a list of evenly spaced values, or as a map from
/// places to values: `{0: 0, 0.2: 1, 1: 0}`.
template <class T>
struct Ramp {
    struct Stop {
        float place;
        T value;
    };

    // Before the first stop and after the last, the nearest one's value holds. With `{0: 0, 0.2:
    // 1, 1: 0}`, 0.6 lies halfway from 0.2 to 1 and gives 0.5.
    T At(float place, const T& whenEmpty) const {
        if (stops.empty()) return whenEmpty;
        const auto ahead = std::ranges::upper_bound(stops, place, {}, &Stop::place);
        if (ahead == stops.begin()) return ahead->value;
        const Stop& behind = *(ahead - 1);
        if (ahead == stops.end()) return behind.value;
        return Lerp(behind.value, ahead->value, InverseLerp(behind.place, ahead->place, place));
    }

    std::vector<Stop> stops;
};

using Gradient = Ramp<Color>;

template <class T>
struct FieldTraits<Ramp<T>> {
    static void Read(Ramp<T>& ramp, const Data& data, const ReadContext& context) {
        ramp = {};
        const auto& written = data.IsMap() ? data.Entries() : data.Items();
        for (const Data& stop : written) {
            // The stops read so far give a list item's index: three items land on 0, 0.5 and 1.
            const float place = data.IsMap()
                                    ? stop.WithText(stop.key).Float()
                                    : InverseLerp(0, written.size() - 1, ramp.stops.size());
            if (!ramp.stops.empty() && place <= ramp.stops.back().place) stop.Fail("must rise");
            ramp.stops.push_back({place, ReadValue<T>(stop, context)});
        }
    }
};
