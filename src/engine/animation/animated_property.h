#pragma once

#include <optional>
#include <string_view>

#include "engine/resources/fields.h"

/// One number that clips can drive: a part of a node's place, a switch, or one channel of a
/// described field.
class AnimatedProperty {
public:
    enum class Kind { X, Y, Z, Angle, ScaleX, ScaleY, Active, Enabled, Field };

    AnimatedProperty(const Ref<Node>& node, Kind kind) : kind(kind), node(node) {}
    /// The component's `enabled` switch.
    explicit AnimatedProperty(const Ref<Component>& component)
        : kind(Kind::Enabled), component(component) {}
    AnimatedProperty(const Ref<Component>& component, const Field& field, int channel);

    static bool CanDrive(const Field& field);
    /// The number that a written value stands for. Fails if it does not suit the property.
    float Parse(const Data& data) const;

    /// Jumps from key to key.
    bool IsStepped() const;
    /// Changes sign on the other side of a mirror.
    bool IsHanded() const { return kind == Kind::X || kind == Kind::Angle; }
    bool IsAngle() const { return kind == Kind::Angle; }
    bool IsSameAs(const AnimatedProperty& other) const;
    /// Keys of the place are offsets from rest, those of the scale are factors, and all others
    /// stand for themselves.
    float Resolve(float key, float rest) const;

    float Get() const;
    void Set(float value);
    void Remap(const CloneMap& copies);

private:
    float GetField() const;
    void SetField(float value) const;
    /// Looked up on first use, because most clones never play most of their clips.
    void* FieldValue() const;

    Kind kind;
    Ref<Node> node;
    Ref<Component> component;
    mutable Field field{};
    int channel = 0;
};
