/*
 * Turns one line of a clip into tracks. The key is split into nodes, component and property; the
 * node part grows into a list of targets, and the property into one or more numbers on each
 * target. Every such number gets its place in the pose and its own keys, read from the same value,
 * and `Read` flips the sign where a target mirrors its partner.
 */
#include "engine/animation/track_reader.h"

#include <map>

namespace {

using Kind = AnimatedProperty::Kind;
using Properties = std::vector<AnimatedProperty>;

constexpr int colorChannels = 4;

// The order counts, since a list value is matched by position: `at: [3, 5]` sends 3 to X and 5 to
// Y.
const std::map<std::string_view, std::vector<Kind>> nodeProperties = {
    {"x", {Kind::X}},           {"y", {Kind::Y}},           {"z", {Kind::Z}},
    {"at", {Kind::X, Kind::Y}}, {"angle", {Kind::Angle}},   {"scale", {Kind::ScaleX, Kind::ScaleY}},
    {"scaleX", {Kind::ScaleX}}, {"scaleY", {Kind::ScaleY}}, {"active", {Kind::Active}},
};

/// "Body/Laser.Line.width" in its three parts; the middle one may be missing.
struct Address {
    // The property is cut off at the last dot, then the component at the last dot of what remains.
    // A dot before a slash, or at the very end, belongs to a path such as `../Arm` and names no
    // component.
    explicit Address(std::string_view text) {
        nodes = text.substr(0, text.rfind('.'));
        property = text.substr(nodes.size() + 1);
        const size_t dot = nodes.rfind('.');
        if (dot != nodes.npos && dot + 1 < nodes.size() && nodes[dot + 1] != '/') {
            component = nodes.substr(dot + 1);
            nodes = nodes.substr(0, dot);
        }
    }

    std::string_view nodes;
    std::string_view component;
    std::string_view property;
};

struct Target {
    Ref<Node> node;
    bool mirrored = false;
};

bool HasMirroredParent(const Node& node) {
    return node.Parent() && node.Parent()->ToWorld().IsMirrored();
}

/// `Arm~` is ArmL and ArmR, and `Pods/*` all the children of Pods.
void AppendTargets(std::vector<Target>& targets, const Data& name, const ReadContext& context) {
    // Returns before the sides are looked at, so children found this way are never mirrored.
    if (name.text.ends_with("/*")) {
        for (const auto& node : ReadValue<std::vector<Ref<Node>>>(name, context)) {
            targets.push_back({node});
        }
        return;
    }
    // Replaces every `~` in the name, so `Arm~/Hand~` becomes `ArmL/HandL`. A name without one
    // finds the same node for both sides, which is then added once.
    const auto onSide = [&](char side) {
        Data sided = name;
        std::ranges::replace(sided.text, '~', side);
        return context.FindNode(sided);
    };
    const Ref<Node> left = onSide('L');
    const Ref<Node> right = onSide('R');
    targets.push_back({left});
    // Below a flipped parent the same motion already comes out mirrored.
    if (right != left) {
        targets.push_back({right, HasMirroredParent(*left) == HasMirroredParent(*right)});
    }
}

std::vector<Target> FindTargets(std::string_view names, const Data& line,
                                const ReadContext& context) {
    std::vector<Target> targets;
    // Splits at each plus sign: `Head+Arm~` gives Head, ArmL and ArmR. The `<=` lets an empty name
    // through once, for a key that names no node.
    for (size_t start = 0; start <= names.size();) {
        const size_t end = std::min(names.find('+', start), names.size());
        AppendTargets(targets, line.WithText(names.substr(start, end - start)), context);
        start = end + 1;
    }
    return targets;
}

Properties FieldProperties(const Ref<Component>& component, std::string_view name) {
    const Fields fields = Fields::Of(*component);
    Properties properties;
    if (const Field* field = fields.Find(name); field && AnimatedProperty::CanDrive(*field)) {
        // A type that counts no channels still gives one property.
        for (int channel = 0; channel < std::max(field->type->channels, 1); ++channel) {
            properties.emplace_back(component, *field, channel);
        }
    }
    return properties;
}

Properties FindOnComponents(const Node& node, const Address& address, std::string_view name) {
    for (const auto& component : node.Components()) {
        // Without a component name, the first component with a fitting field wins. `enabled` needs
        // the name, as the line would otherwise not say which component is meant.
        if (!address.component.empty()) {
            if (component->TypeName() != address.component) continue;
            if (name == "enabled") return {AnimatedProperty(component)};
        }
        if (Properties found = FieldProperties(component, name); !found.empty()) return found;
    }
    return {};
}

Properties FindProperties(const Ref<Node>& node, const Address& address) {
    Properties properties;
    const auto own = nodeProperties.find(address.property);
    // The node's own names come before fields of its components; naming a component skips them and
    // reaches a field of the same name.
    if (own != nodeProperties.end() && address.component.empty()) {
        for (const Kind kind : own->second) properties.emplace_back(node, kind);
        return properties;
    }
    properties = FindOnComponents(*node, address, address.property);
    // A real `alpha` field wins. Failing that, the last channel of `color` serves, which is the
    // alpha in the order r, g, b, a.
    if (properties.empty() && address.property == "alpha") {
        properties = FindOnComponents(*node, address, "color");
        if (!properties.empty()) return {properties.back()};
    }
    return properties;
}

/// Takes the curve off the end of `40 OutBack`, `[40, OutBack]` or `[1, 2, OutBack]`.
std::optional<Data> TakeEaseName(Data& value) {
    std::optional<Data> name;
    // Splits at the last blank, so `40 OutBack` leaves `40` as the value.
    if (const size_t blank = value.text.rfind(' '); blank != std::string::npos) {
        name = value.WithText(value.text.substr(blank + 1));
        value.text.resize(blank);
    } else if (value.items.size() > 1 && std::isalpha(value.items.back().text[0])) {
        name = value.items.back();
        value.items.pop_back();
        // `[40, OutBack]` shrinks to the plain value 40, while `[1, 2, OutBack]` stays the list
        // `[1, 2]`. The item is copied before the assignment, which would otherwise overwrite the
        // list that holds it.
        if (value.items.size() == 1) value = Data(value.items.front());
    }
    return name;
}

std::optional<float> ReadChannel(const Data& value, const Properties& properties, size_t channel) {
    // No value means the rest pose, here for every channel at once.
    if (value.text == "rest") return std::nullopt;
    // A property of four channels is read whole as a colour, and one channel is picked from it.
    if (properties.size() == colorChannels) {
        const Color color = ReadValue<Color>(value);
        return std::array{color.r, color.g, color.b, color.a}[channel];
    }
    // A single value goes to each channel, so `scale: 2` sets both X and Y to 2. A list must have
    // exactly one item per channel.
    if (!value.IsList()) return properties[channel].Parse(value);
    if (value.items.size() != properties.size()) {
        value.Fail(std::to_string(properties.size()) + " value(s) are expected");
    }
    return properties[channel].Parse(value.items[channel]);
}

/// A line without times holds one value throughout.
std::vector<Keyframe> ReadKeys(const Data& line, const Properties& properties, size_t channel,
                               std::optional<EaseType> defaultEase) {
    if (!line.IsMap()) return {{0, ReadChannel(line, properties, channel)}};
    std::vector<Keyframe> keys;
    // Works on a copy, because `TakeEaseName` cuts the curve off the value. That has to come
    // before `ReadChannel`, or `rest OutBack` would not be recognised as `rest`.
    for (Data value : line.Entries()) {
        const float time = value.WithText(value.key).Float();
        if (time < 0 || (!keys.empty() && time <= keys.back().time)) value.Fail("times must rise");
        const std::optional<Data> easeName = TakeEaseName(value);
        // A curve named on the key replaces the default, even when it is `Hold` and yields none.
        auto ease = easeName ? TrackReader::ReadEase(*easeName) : defaultEase;
        if (properties[channel].IsStepped()) ease.reset();
        keys.push_back({time, ReadChannel(value, properties, channel), ease});
    }
    // A line that starts after 0, such as `{0.3: 40}`, or has no entries gets a default key in
    // front, so the list is never empty.
    if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), Keyframe{});
    return keys;
}

}  // namespace

std::optional<EaseType> TrackReader::ReadEase(const Data& name) {
    if (name.Text() == "Hold") return std::nullopt;
    if (name.text == "Linear") return EaseType::linearly;
    const auto ease = EnumFromName<EaseType>("ease" + name.text);
    // A name that does not fit after `ease` is read as it stands, so the full `easeOutBack` is
    // accepted too.
    return ease ? *ease : ReadValue<EaseType>(name);
}

std::vector<Track> TrackReader::Read(const Data& line) const {
    const Address address(line.key);
    std::vector<Track> tracks;
    for (const auto& [node, mirrored] : FindTargets(address.nodes, line, context)) {
        if (address.property == "active" && context.node->IsInside(*node)) {
            line.Fail("a clip cannot switch its own player; use the event Hide");
        }
        const Properties properties = FindProperties(node, address);
        if (properties.empty()) line.Fail(node->Path() + " has nothing so named to animate");
        for (size_t channel = 0; channel < properties.size(); ++channel) {
            // `Include` gives a property already known its old place, so clips that drive the same
            // number share one slot.
            Track& track = tracks.emplace_back(pose.Include(properties[channel]),
                                               ReadKeys(line, properties, channel, defaultEase));
            if (!mirrored || !properties[channel].IsHanded()) continue;
            // A value of 40 on the left becomes -40 on the right. Keys at rest hold no number and
            // stay as they are.
            for (Keyframe& key : track.keys) {
                if (key.value) key.value = -*key.value;
            }
        }
    }
    return tracks;
}
