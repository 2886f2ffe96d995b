/*
 * Says, type by type, how a field is filled from `Data`, copied into a clone and, for numbers,
 * vectors and colours, passed as plain floats. `Read` fills the value or fails with the place in
 * the file. `Copy` is there for types that may hold references, which must point into the clone
 * rather than the original. Containers and records hand their parts on to the traits of the part's
 * type, so nested types work without code of their own.
 */
#pragma once

// The types that every described class can use for its fields. Included by fields.h.

#include "engine/resources/fields.h"

template <>
struct FieldTraits<float> {
    static void Read(float& value, const Data& data, const ReadContext&) { value = data.Float(); }
    // How many floats `Get` writes and `Set` reads; both must use the same order.
    static constexpr int channels = 1;
    static void Get(float value, float* out) { *out = value; }
    static void Set(float& value, const float* in) { value = *in; }
};

template <>
struct FieldTraits<int> {
    static void Read(int& value, const Data& data, const ReadContext&) { value = data.Int(); }
    static constexpr int channels = 1;
    // A float is exact for whole numbers only up to 16,777,216; beyond that, a value may change on
    // its way through.
    static void Get(int value, float* out) { *out = static_cast<float>(value); }
    static void Set(int& value, const float* in) { value = RoundToInt(*in); }
};

template <>
struct FieldTraits<bool> {
    static void Read(bool& value, const Data& data, const ReadContext&) { value = data.Bool(); }
    static constexpr int channels = 1;
    static void Get(bool value, float* out) { *out = value; }
    // `Get` gives 0 or 1, and in between the value switches at the middle: 0.49 is false, 0.5 is
    // true.
    static void Set(bool& value, const float* in) { value = *in >= 0.5f; }
};

template <>
struct FieldTraits<std::string> {
    static void Read(std::string& value, const Data& data, const ReadContext&) {
        value = data.Text();
    }
};

/// `[x, y]`, or one number for both.
template <>
struct FieldTraits<Vec2> {
    static void Read(Vec2& value, const Data& data, const ReadContext&);
    static constexpr int channels = 2;
    static void Get(Vec2 value, float* out) { out[0] = value.x, out[1] = value.y; }
    static void Set(Vec2& value, const float* in) { value = {in[0], in[1]}; }
};

/// "#RRGGBB", "#RRGGBBAA", a name, or `[r, g, b, a]`.
template <>
struct FieldTraits<Color> {
    static void Read(Color& value, const Data& data, const ReadContext&);
    static constexpr int channels = 4;
    static void Get(const Color& c, float* out) {
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
    }
    static void Set(Color& value, const float* in) { value = {in[0], in[1], in[2], in[3]}; }
};

template <>
struct FieldTraits<Layer> {
    static void Read(Layer& value, const Data& data, const ReadContext&);
};

/// A layer's name or a list of them.
template <>
struct FieldTraits<LayerMask> {
    static void Read(LayerMask& value, const Data& data, const ReadContext&);
};

template <>
struct FieldTraits<Call> {
    static void Read(Call& value, const Data& data, const ReadContext& context) {
        // An empty text is allowed and gives an empty call, instead of failing for want of a
        // handler.
        value = data.Text().empty() ? Call() : Call(data, context);
    }
    // The prepared function can be shared, as it is given its component at each call; only the
    // target has to change. A target that was not cloned stays the same.
    static void Copy(Call& to, const Call& from, const CloneMap& copies) {
        to = from;
        to.target = copies.Remap(from.target.Get());
    }
};

template <class Enum>
    requires std::is_enum_v<Enum>
struct FieldTraits<Enum> {
    static void Read(Enum& value, const Data& data, const ReadContext&) {
        const auto found = EnumFromName<Enum>(data.Text());
        // `Fail` throws, so an unknown name leaves the value as it was.
        if (!found) data.Fail("'" + data.text + "' is no " + std::string(ShortTypeName<Enum>()));
        value = *found;
    }
};

/// A node's name (see `ReadContext::FindNode`); for a component, that of the node it is on.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& value, const Data& data, const ReadContext& context) {
        value = data.IsNull() ? Ref<T>() : On(*context.FindNode(data), data);
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& copies) {
        // `CloneMap` is keyed by `Object*`, so the pointer is cast to that for the lookup and back
        // to `T` afterwards.
        to = dynamic_cast<T*>(copies.Remap(dynamic_cast<Object*>(from.Get())));
    }
    // Turns a node into what the reference wants: the node itself, or its component of type `T`,
    // failing when it has none. The list traits also test for this function to recognise
    // references.
    static Ref<T> On(Node& node, const Data& data) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            const Ref<T> found = node.Get<T>();
            if (!found) data.Fail(node.Path() + " has no " + std::string(ShortTypeName<T>()));
            return found;
        }
    }
};

/// A list. For references, `Holder/*` stands for all the children of a node.
template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& list, const Data& data, const ReadContext& context) {
        list.clear();
        if constexpr (requires { &FieldTraits<T>::On; }) {
            // Uses `text` directly because `Text()` would fail on a list, which has to reach the
            // loop below.
            if (data.text.ends_with("/*")) {
                const Data holder = data.WithText(data.text.substr(0, data.text.size() - 1));
                for (const auto& child : context.FindNode(holder)->Children()) {
                    list.push_back(FieldTraits<T>::On(*child, data));
                }
                return;
            }
        }
        // Nothing gives an empty list; a lone scalar fails.
        for (const Data& item : data.Items()) list.push_back(ReadValue<T>(item, context));
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& copies) {
        // The assignment sets the size and copies plain elements. Those whose type has a `Copy`
        // then go through it one by one, or their references would still point into the original.
        to = from;
        if constexpr (requires { &FieldTraits<T>::Copy; }) {
            for (size_t index = 0; index < to.size(); ++index) {
                FieldTraits<T>::Copy(to[index], from[index], copies);
            }
        }
    }
};

template <class T, size_t Count>
struct FieldTraits<std::array<T, Count>> {
    using Array = std::array<T, Count>;

    static void Read(Array& array, const Data& data, const ReadContext& context) {
        // Read into a list first, so that a wrong count fails before the array is touched. Nothing
        // counts as an empty list and fails too, unless `Count` is 0.
        auto list = ReadValue<std::vector<T>>(data, context);
        if (list.size() != Count) data.Fail(std::to_string(Count) + " values are expected");
        std::move(list.begin(), list.end(), array.begin());
    }
    static void Copy(Array& to, const Array& from, const CloneMap& copies) {
        for (size_t index = 0; index < Count; ++index) CopyValue(to[index], from[index], copies);
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& value, const Data& data, const ReadContext& context) {
        value.reset();
        // Nothing leaves it empty, so a value written as null can undo one that was set before.
        if (!data.IsNull()) value = ReadValue<T>(data, context);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& copies) {
        to = from;
        // After the assignment both hold a value or neither does, so `*from` is there whenever
        // `*to` is.
        if (to) CopyValue(*to, *from, copies);
    }
};

/// Any map type.
template <class Map>
    requires requires { typename Map::mapped_type; }
struct FieldTraits<Map> {
    static void Read(Map& map, const Data& data, const ReadContext& context) {
        map = {};
        for (const Data& entry : data.Entries()) {
            // The key is read as a scalar at the entry's place, so it can be of any type that
            // reads from a text. Keys that differ as text may still be equal once read: with int
            // keys, "1" and "+1" are the same, and the later entry wins.
            map[ReadValue<typename Map::key_type>(entry.WithText(entry.key))] =
                ReadValue<typename Map::mapped_type>(entry, context);
        }
    }
    static void Copy(Map& to, const Map& from, const CloneMap& copies) {
        to = {};
        // Only the values go through `CopyValue`; keys are taken as they are, so a reference used
        // as a key would not be remapped.
        for (const auto& [key, value] : from) CopyValue(to[key], value, copies);
    }
};

/// A record with a `Describe` of its own is written as a map.
template <class Record>
    requires requires(Record record, Fields fields) { record.Describe(fields); }
struct FieldTraits<Record> {
    static void Read(Record& record, const Data& data, const ReadContext& context) {
        // Only the fields named in the map are written; the others keep the values the record
        // already had.
        Fields::Of(record).Read(data, context);
    }
    static void Copy(Record& to, const Record& from, const CloneMap& copies) {
        // The cast is needed to describe a const record; `CopyFrom` uses its fields only as the
        // source.
        Fields::Of(to).CopyFrom(Fields::Of(const_cast<Record&>(from)), copies);
    }
};
