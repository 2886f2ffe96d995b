#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/resources/data.h"
#include "engine/scene/node.h"

/// From the originals of a clone to their copies.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies.emplace(&original, &copy); }
    /// An object outside the cloned tree stands for itself.
    Object* Remap(Object* original) const;

private:
    std::unordered_map<const Object*, Object*> copies;
};

/// Where a value is being read, so that names of nodes can be looked up.
struct ReadContext {
    /// A name is a path from `node` (`.`, `Body/Gun`, `../Gun`), a path from the root of the file
    /// it is written in (`/Gun`), any unique ending of a path in that file, or a template
    /// (`@Enemies/Gunship`).
    Ref<Node> FindNode(const Data& name) const;

    /// The node whose component is being read; empty in an asset file.
    Ref<Node> node;
    /// The node that stands for the root of a file.
    std::function<Ref<Node>(const std::string* file)> rootOfFile;
};

/// How a type is read from a resource. Specialise it with
///     static void Read(T&, const Data&, const ReadContext&);
/// and, if it holds references, `static void Copy(T& to, const T& from, const CloneMap&)`.
/// To let clips drive it add `static constexpr int channels` (at most 4) with
/// `static void Get(const T&, float*)` and `static void Set(T&, const float*)`.
template <class T>
struct FieldTraits;

template <class T>
T ReadValue(const Data& data, const ReadContext& context = {}) {
    T value{};
    FieldTraits<T>::Read(value, data, context);
    return value;
}

template <class T>
void CopyValue(T& to, const T& from, const CloneMap& copies) {
    if constexpr (requires { FieldTraits<T>::Copy(to, from, copies); }) {
        FieldTraits<T>::Copy(to, from, copies);
    } else {
        to = from;
    }
}

/// `FieldTraits` with the type erased.
struct FieldType {
    void (*read)(void* value, const Data&, const ReadContext&);
    void (*copy)(void* to, const void* from, const CloneMap&);
    int channels = 0;
    void (*get)(const void* value, float* channels) = nullptr;
    void (*set)(void* value, const float* channels) = nullptr;

    template <class T>
    static constexpr FieldType Of() {
        using Traits = FieldTraits<T>;
        FieldType type{[](void* value, const Data& data, const ReadContext& context) {
                           Traits::Read(*static_cast<T*>(value), data, context);
                       },
                       [](void* to, const void* from, const CloneMap& copies) {
                           CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), copies);
                       }};
        if constexpr (requires { Traits::channels; }) {
            type.channels = Traits::channels;
            type.get = [](const void* v, float* out) {
                Traits::Get(*static_cast<const T*>(v), out);
            };
            type.set = [](void* v, const float* in) { Traits::Set(*static_cast<T*>(v), in); };
        }
        return type;
    }
};

template <class T>
inline constexpr FieldType fieldTypeOf = FieldType::Of<T>();

struct Field {
    std::string_view name;
    void* value;
    const FieldType* type;
};

/// A method that templates, buttons and clips call by name.
struct Handler {
    /// Reads the argument, failing if it does not suit, and answers the call ready to be made.
    std::function<std::function<void(Component&)>(const Data& argument)> prepare;

    /// The handler of that name on a component; empty if it has none.
    static std::optional<Handler> Find(Component& component, std::string_view name);
};

/// What `Describe` fills in: `fields("speed", speed)("OnClickPlay", &Board::OnClickPlay);`
/// Names must be literals.
class Fields {
public:
    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

    template <class T>
        requires(!std::is_member_function_pointer_v<T>)
    Fields& operator()(std::string_view name, T& value) {
        list.push_back({name, &value, &fieldTypeOf<T>});
        return *this;
    }

    /// A handler takes nothing, or one value of any type that a field can have.
    template <class Owner, class Result, class... Arg>
    Fields& operator()(std::string_view name, Result (Owner::*method)(Arg...)) {
        static_assert(sizeof...(Arg) <= 1);
        if (name != wantedHandler) return *this;
        foundHandler = Handler{[method](const Data& argument) -> std::function<void(Component&)> {
            if (sizeof...(Arg) == 0 && !argument.Text().empty()) argument.Fail("takes no argument");
            return [method, ... value = ReadValue<std::decay_t<Arg>>(argument)](Component& target) {
                (dynamic_cast<Owner&>(target).*method)(value...);
            };
        }};
        return *this;
    }

    const std::vector<Field>& List() const { return list; }
    const Field* Find(std::string_view name) const;
    /// Reads each entry of a map into the field of its name, but for the keys in `ignored`.
    void Read(const Data& map, const ReadContext& context,
              std::initializer_list<std::string_view> ignored = {}) const;
    void CopyFrom(const Fields& original, const CloneMap& copies) const;

private:
    friend struct Handler;

    std::vector<Field> list;
    std::string_view wantedHandler;
    std::optional<Handler> foundHandler;
};

/// A handler bound in a template: `OnClickPlay`, `OnClickTab(2)` or `Popup.Show(gold)`. Without a
/// node in front, it is the handler of the nearest component up the tree that has one so named.
class Call {
public:
    Call() = default;
    /// Fails, naming the file and line, unless the text fits a handler.
    Call(const Data& text, const ReadContext& context);

    explicit operator bool() const { return target.Get(); }
    void operator()() const;
    /// The handler's name alone.
    const std::string& Name() const { return name; }

private:
    friend struct FieldTraits<Call>;

    Watch target;
    std::string name;
    std::function<void(Component&)> invoke;
};

#include "engine/resources/field_traits.h"
