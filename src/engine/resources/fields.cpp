/*
 * Connects what resource files name with the objects of the program: fields, nodes, templates and
 * handlers. `Fields::Read` matches each entry of a map to a described field and lets the field's
 * type read it; types such as `Call` then use `ReadContext::FindNode` to resolve names. A `Call`
 * is bound while reading, so that running it needs no lookup. For clones, `Fields::CopyFrom`
 * copies field by field, and `CloneMap` swaps originals for their copies.
 */
#include "engine/resources/fields.h"

#include <fmt/format.h>

#include "engine/resources/resources.h"
#include "engine/scene/guard.h"

namespace {

// None found gives an empty reference, so that the caller can search more widely; several are a
// fault, reported with the first two.
Ref<Node> FindUniqueEnding(Node& within, const Data& name, std::string_view ending) {
    const auto found = within.FindAllEndingIn(ending);
    if (found.size() > 1) {
        name.Fail(
            fmt::format("'{}' could be {} or {}", ending, found[0]->Path(), found[1]->Path()));
    }
    return found.empty() ? Ref<Node>() : found.front();
}

/// "Popup.Show(gold)" in its three parts.
struct CallText {
    // The bracket is cut off before the dot is sought, so the dot in "Gun.Fire(0.5)" that belongs
    // to the argument does not count. The parts are views, so the text must outlive them.
    explicit CallText(std::string_view text) {
        const size_t bracket = text.find('(');
        if (bracket != text.npos && text.ends_with(')')) {
            argument = text.substr(bracket + 1, text.size() - bracket - 2);
            text = text.substr(0, bracket);
        }
        const size_t dot = text.rfind('.');
        if (dot != text.npos) node = text.substr(0, dot);
        // Without a dot, `npos + 1` wraps to 0 and the whole text is the handler.
        handler = text.substr(dot + 1);
    }

    std::string_view node;
    std::string_view handler;
    std::string_view argument;
};

}  // namespace

Object* CloneMap::Remap(Object* original) const {
    const auto found = copies.find(original);
    // What was not cloned stands for itself, so references out of the cloned tree stay as they
    // are.
    return found == copies.end() ? original : found->second;
}

Ref<Node> ReadContext::FindNode(const Data& name) const {
    std::string_view path = name.Text();
    if (path.starts_with('@')) {
        const Ref<Node> found = Resources::Template(path.substr(1));
        if (!found) name.Fail(fmt::format("there is no usable template '{}'", path.substr(1)));
        return found;
    }
    if (!node) name.Fail("only a template ('@path') can be named here");

    // The root belongs to the file in which the name was written, which `name.file` tells; without
    // `rootOfFile`, the node serves as root.
    const Ref<Node> root = rootOfFile ? rootOfFile(name.file) : node;
    Ref<Node> found = (path.starts_with('/') ? root : node)->Find(path);
    if (path.ends_with('/')) path.remove_suffix(1);
    // The search widens step by step, so a match below the node wins over others elsewhere. An
    // ambiguous ending near by fails at once and is not settled by the wider search.
    if (!found) found = FindUniqueEnding(*node, name, path);
    if (!found) found = FindUniqueEnding(*root, name, path);
    if (!found) name.Fail(fmt::format("there is no node '{}'", path));
    return found;
}

std::optional<Handler> Handler::Find(Component& component, std::string_view name) {
    Fields fields;
    fields.wantedHandler = name;
    // Describing the component with a wanted name is what fills `foundHandler`; it stays empty if
    // there is no such handler.
    component.Describe(fields);
    return std::move(fields.foundHandler);
}

const Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(list, name, &Field::name);
    return found == list.end() ? nullptr : &*found;
}

void Fields::Read(const Data& map, const ReadContext& context,
                  std::initializer_list<std::string_view> ignored) const {
    for (const Data& entry : map.Entries()) {
        if (std::ranges::count(ignored, entry.key) > 0) continue;
        // An entry with an empty key goes to the first field described.
        const Field* field = entry.key.empty() && !list.empty() ? &list[0] : Find(entry.key);
        if (!field) {
            std::string known;
            for (const Field& other : list) known += fmt::format(" {}", other.name);
            entry.Fail("no such field; there are:" + known);
        }
        try {
            field->type->read(field->value, entry, context);
        } catch (const std::logic_error& error) {
            entry.Fail(error.what());
        }
    }
}

// Pairs the fields by position, so both objects must describe the same fields in the same order.
void Fields::CopyFrom(const Fields& original, const CloneMap& copies) const {
    for (size_t index = 0; index < list.size(); ++index) {
        list[index].type->copy(list[index].value, original.list.at(index).value, copies);
    }
}

Call::Call(const Data& text, const ReadContext& context) {
    const CallText parts(text.Text());
    name = parts.handler;
    Ref<Node> node =
        parts.node.empty() ? context.node : context.FindNode(text.WithText(parts.node));
    // A named node is the only one tried. Otherwise the search climbs from the context's node
    // through its parents, and the first component with the handler is taken.
    for (; node; node = parts.node.empty() ? node->Parent() : nullptr) {
        for (const auto& component : node->Components()) {
            if (const auto handler = Handler::Find(*component, name)) {
                // The argument is handed over now, together with its place in the file, so only
                // the component is still needed when the call runs.
                invoke = handler->prepare(text.WithText(parts.argument));
                target = component.Get();
                return;
            }
        }
    }
    text.Fail(fmt::format("no component has a handler '{}'", name));
}

void Call::operator()() const {
    // The cast holds because `target` is set from a component. With no target, the call does
    // nothing.
    auto* component = static_cast<Component*>(target.Get());
    // The handler may rebind this very call.
    if (component) Guard(component, [component, call = invoke] { call(*component); });
}

void FieldTraits<Vec2>::Read(Vec2& value, const Data& data, const ReadContext& context) {
    if (data.IsScalar()) {
        // A single 3 gives (3, 3).
        value = {data.Float(), data.Float()};
    } else {
        Set(value, ReadValue<std::array<float, 2>>(data, context).data());
    }
}

void FieldTraits<Color>::Read(Color& value, const Data& data, const ReadContext& context) {
    if (data.IsList()) return Set(value, ReadValue<std::array<float, 4>>(data, context).data());
    const auto parsed = Color::Parse(data.Text());
    // YAML takes an unquoted `#` after a space as a comment, so the colour arrives here as an
    // empty text.
    if (!parsed) data.Fail("'" + data.text + "' is no colour (a '#' needs quotes)");
    value = *parsed;
}

void FieldTraits<Layer>::Read(Layer& value, const Data& data, const ReadContext&) {
    try {
        value = Layer::Named(data.Text());
    } catch (const std::invalid_argument& error) {
        // Failing here names the line of the layer itself, which in a list may be lines below the
        // field.
        data.Fail(error.what());
    }
}

void FieldTraits<LayerMask>::Read(LayerMask& value, const Data& data, const ReadContext&) {
    if (data.IsScalar()) {
        value = ReadValue<Layer>(data);
        return;
    }
    value = {};
    for (const Data& item : data.Items()) value = value | ReadValue<Layer>(item);
}
