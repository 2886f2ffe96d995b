/*
 * Animates materials by writing their offset, flash or shine while the component runs.
 * `OwnMaterial` finds the material anew on each use, and `OnLoaded` calls it once so that a
 * misplaced component fails at load. The scrolling classes share `Scroll` and differ in the time
 * they feed it.
 */
#include "app/effects/material_effects.h"

#include "engine/core/random.h"
#include "engine/render/effects/stroke.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(UpdateUV, UpdateShaderGraphsUV, UpdateUILineUV1, UpdateUILineUV, SetBloomValue,
                   EffectGlow);

// The first match wins: a sprite goes before an image, and an image before a line.
Material& MaterialEffect::OwnMaterial() const {
    if (const auto sprite = node->Get<Sprite>()) return sprite->material;
    if (const auto image = node->Get<Image>()) return image->material;
    if (const auto stroke = node->Get<Stroke>()) return stroke->material;
    throw std::logic_error("there is no sprite, image or line beside it");
}

// Wrapped, so that it stays smooth however long the game runs.
void UpdateUV::Scroll(float seconds) {
    Vec2& offset = OwnMaterial().uvOffset;
    offset += direction * (UVTime * seconds);
    // An offset of 0.95 that moves on by 0.1 becomes 0.05, which shows the same part of a
    // repeating picture.
    offset = {Repeat(offset.x, 1), Repeat(offset.y, 1)};
}

void UpdateShaderGraphsUV::Describe(Fields& fields) {
    UpdateUV::Describe(fields);
    fields("multiple", multiple);
}

void UpdateUILineUV1::Describe(Fields& fields) {
    UpdateUV::Describe(fields);
    fields("unscaledDeltaTime", unscaledDeltaTime);
}

void UpdateUILineUV::Describe(Fields& fields) {
    UpdateUV::Describe(fields);
    fields("root", root)("target", target);
}

void UpdateUILineUV::Wake() {
    if (!target) node->Get<Line>()->points.clear();
}

// A link flows only while it leads somewhere.
void UpdateUILineUV::Update() {
    if (target) UpdateUV::Update();
}

// Update only scrolls, so this must be called after `root` or `target` changes. With a target,
// `root` must be set too.
void UpdateUILineUV::ForceUpdate() {
    const Ref<Line> line = node->Get<Line>();
    if (!line) return;
    line->points.clear();
    line->SetEnabled(static_cast<bool>(target));
    if (!target) return;
    if (line->worldSpace) {
        line->points = {root->Position(), target->Position()};
    } else {
        // Local points start at the node's own origin, so only the difference is converted, as a
        // direction without the node's position.
        line->points = {{},
                        node->ToWorld().Inverse().Vector(target->Position() - root->Position())};
    }
}

void SetBloomValue::Update() { OwnMaterial().flash = amount; }

void EffectGlow::Describe(Fields& fields) {
    fields("randomShine", randomShine)("speedLight", speedLight)("timeRepeat", timeRepeat);
}

// At speed 1 a sweep takes about 1 / 0.04 = 25 frames. A negative speed runs from 1 down to 0.
Routine EffectGlow::IESweep() {
    constexpr float stepPerFrame = 0.04f;
    for (;;) {
        const bool forwards = speedLight >= 0;
        for (float at = forwards ? 0 : 1; forwards ? at < 1 : at > 0;
             at += speedLight * stepPerFrame) {
            OwnMaterial().shine = at;
            co_await NextFrame();
        }
        // The loop ends without writing the final value, so the band is put exactly at its end for
        // the wait.
        OwnMaterial().shine = forwards ? 1 : 0;
        co_await Seconds(randomShine ? cosmeticRandom.Range(5, 10) : timeRepeat);
    }
}
