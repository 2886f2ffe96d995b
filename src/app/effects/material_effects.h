#pragma once

#include "engine/behaviour.h"

struct Material;

/// Drives the material of the sprite, image or line on its node.
class MaterialEffect : public Component {
public:
    void OnLoaded() override { OwnMaterial(); }

protected:
    /// Throws when the node has nothing that is drawn with one.
    Material& OwnMaterial() const;
};

/// Scrolls the picture, by `UVTime` pictures a second.
class UpdateUV : public MaterialEffect {
public:
    void Describe(Fields& fields) override { fields("UVTime", UVTime)("direction", direction); }
    void Update() override { Scroll(Time::Delta()); }

    float UVTime = 0;
    /// The picture slides the opposite way.
    Vec2 direction{1, 0};

protected:
    void Scroll(float seconds);
};

/// Scrolls a layer of the map downwards, at a pace that the tutorial can change.
class UpdateShaderGraphsUV : public UpdateUV {
public:
    UpdateShaderGraphsUV() { direction = {0, 1}; }

    void Describe(Fields& fields) override;
    void Update() override { Scroll(Time::Delta() * multiple); }

    float multiple = 1;
};

/// Scrolls a line of the interface, if asked also while the game stands still.
class UpdateUILineUV1 : public UpdateUV {
public:
    void Describe(Fields& fields) override;
    void Update() override { Scroll(unscaledDeltaTime ? Time::realDelta : Time::Delta()); }

private:
    bool unscaledDeltaTime = false;
};

/// A flowing link of the chapter map, from `root` towards `target`, which the map gives it.
class UpdateUILineUV : public UpdateUV {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Lays the line anew from `root` to `target`; without a target, empties and hides it.
    void ForceUpdate();

    Ref<Node> root;
    Ref<Node> target;
};

/// Holds the picture some way towards white.
class SetBloomValue : public MaterialEffect {
public:
    void Describe(Fields& fields) override { fields("amount", amount); }
    void Update() override;

    float amount = 0;
};

/// Sweeps a band of light across the picture now and then.
class EffectGlow : public MaterialEffect {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Restart(lightCoroutine, IESweep()); }

private:
    Routine IESweep();

    bool randomShine = true;
    /// Below 0 the light comes from the other side.
    float speedLight = 1;
    float timeRepeat = 0;
    RoutineHandle lightCoroutine;
};
