/*
 * Gives an animation one float to read and write, whether it stands for a node's transform, an
 * on/off state or one channel of a component's field. Parse turns key data into that float,
 * Resolve combines it with the rest value, and Set applies it. Pictures pass through as positions
 * in a list shared by all properties. A field's address is looked up by name on first use and then
 * cached, so Remap must drop it when the property moves to a copy.
 */
#include "engine/animation/animated_property.h"

#include "engine/render/sprite.h"

namespace {

using Channels = std::array<float, 4>;
using Picture = const SpriteFrame*;

bool HoldsPicture(const Field& field) { return field.type == &fieldTypeOf<Picture>; }

// Keys are numbers, so a picture is keyed by its place in this list.
std::vector<Picture> keyedPictures;

float NumberOf(Picture picture) {
    auto found = std::ranges::find(keyedPictures, picture);
    // Pictures are only ever appended, so a number handed out stays valid while the program runs.
    // It depends on the order of first use and must not be saved.
    if (found == keyedPictures.end()) found = keyedPictures.insert(found, picture);
    return static_cast<float>(found - keyedPictures.begin());
}

}  // namespace

AnimatedProperty::AnimatedProperty(const Ref<Component>& component, const Field& field, int channel)
    : kind(Kind::Field), component(component), field(field), channel(channel) {}

bool AnimatedProperty::CanDrive(const Field& field) {
    return field.type->channels > 0 || HoldsPicture(field);
}

float AnimatedProperty::Parse(const Data& data) const {
    // Pictures go first, since IsStepped is true for them as well and would have them read as a
    // bool.
    if (kind == Kind::Field && HoldsPicture(field)) return NumberOf(ReadValue<Picture>(data));
    return IsStepped() ? data.Bool() : data.Float();
}

// True for values with nothing between two keys: on/off states, bools and pictures.
bool AnimatedProperty::IsStepped() const {
    if (kind != Kind::Field) return kind == Kind::Active || kind == Kind::Enabled;
    return field.type == &fieldTypeOf<bool> || HoldsPicture(field);
}

bool AnimatedProperty::IsSameAs(const AnimatedProperty& other) const {
    if (kind != other.kind || node != other.node || component != other.component) return false;
    // By address, since a component may describe its colour's alpha as a field of its own too.
    const auto address = [](const AnimatedProperty& property) {
        return static_cast<const float*>(property.FieldValue()) + property.channel;
    };
    // Addresses are compared for fields only, since finding one needs a component and a field
    // name.
    return kind != Kind::Field || address(*this) == address(other);
}

float AnimatedProperty::Resolve(float key, float rest) const {
    // Relies on the order of Kind: up to Angle a key is an offset, up to ScaleY a factor, after
    // that the value itself. With a rest of 10, a position key of 5 gives 15; with a rest scale of
    // 2, a key of 0.5 gives 1.
    if (kind <= Kind::Angle) return rest + key;
    return kind <= Kind::ScaleY ? rest * key : key;
}

float AnimatedProperty::Get() const {
    // With neither target there is nothing to follow: reading gives 0, and Set does nothing.
    if (!node && !component) return 0;
    switch (kind) {
        case Kind::X: return node->LocalPosition().x;
        case Kind::Y: return node->LocalPosition().y;
        case Kind::Z: return node->LocalZ();
        case Kind::Angle: return node->LocalAngle();
        case Kind::ScaleX: return node->LocalScale().x;
        case Kind::ScaleY: return node->LocalScale().y;
        case Kind::Active: return node->IsActive();
        case Kind::Enabled: return component->IsEnabled();
        case Kind::Field: break;
    }
    return GetField();
}

void AnimatedProperty::Set(float value) {
    if (!node && !component) return;
    switch (kind) {
        // The other axis is read back and passed along, so that separate curves for X and Y do not
        // undo each other.
        case Kind::X: return node->SetLocalPosition({value, node->LocalPosition().y});
        case Kind::Y: return node->SetLocalPosition({node->LocalPosition().x, value});
        case Kind::Z: return node->SetLocalZ(value);
        case Kind::Angle: return node->SetLocalAngle(value);
        case Kind::ScaleX: return node->SetLocalScale({value, node->LocalScale().y});
        case Kind::ScaleY: return node->SetLocalScale({node->LocalScale().x, value});
        case Kind::Active: return node->SetActive(value != 0);
        case Kind::Enabled: return component->SetEnabled(value != 0);
        case Kind::Field: return SetField(value);
    }
}

void AnimatedProperty::Remap(const CloneMap& copies) {
    CopyValue(node, Ref(node), copies);
    CopyValue(component, Ref(component), copies);
    // The cached address still points into the original component; without this the copy would
    // animate the original's field.
    field.value = nullptr;
}

float AnimatedProperty::GetField() const {
    if (HoldsPicture(field)) return NumberOf(*static_cast<Picture*>(FieldValue()));
    Channels channels;
    field.type->get(FieldValue(), channels.data());
    return channels[channel];
}

void AnimatedProperty::SetField(float value) const {
    // Skipping an equal value spares the component an OnFieldAnimated call when nothing changed.
    if (GetField() == value) return;
    if (HoldsPicture(field)) {
        *static_cast<Picture*>(FieldValue()) = keyedPictures.at(static_cast<size_t>(value));
    } else {
        Channels channels;
        // The type sets all its channels at once, so the others are read first to keep their
        // values.
        field.type->get(FieldValue(), channels.data());
        channels[channel] = value;
        field.type->set(FieldValue(), channels.data());
    }
    // Comes after the write, so that the component reacts to the new value.
    component->OnFieldAnimated();
}

void* AnimatedProperty::FieldValue() const {
    // The component must describe a field of this name, as the result of Find is used unchecked.
    if (!field.value) field.value = Fields::Of(*component).Find(field.name)->value;
    return field.value;
}
