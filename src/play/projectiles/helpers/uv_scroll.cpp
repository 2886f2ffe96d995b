/*
 * Scrolls a line's picture by an offset that grows with time: `Advance` moves the clock on, then
 * `ApplyTo` writes the offset to the line.
 */
#include "play/projectiles/helpers/uv_scroll.h"

#include "engine/core/random.h"
#include "engine/render/effects/stroke.h"

REGISTER_COMPONENT(UpdateUVLine);

void UVScroll::Randomize() { initialBeamOffset = cosmeticRandom.Range(0.f, 5.f); }

void UVScroll::Advance() {
    animateUVTime += Time::Delta();
    if (animateUVTime > 1) animateUVTime = 0;
}

void UVScroll::ApplyTo(Line& line) const {
    // At 0.5 s and a `UVTime` of 2 the offset is 1 plus the starting shift.
    if (AnimateUV) line.material.uvOffset = {animateUVTime * UVTime + initialBeamOffset, 0};
}

void UpdateUVLine::Describe(Fields& fields) {
    fields("lineRenderer", lineRenderer)("UVTime", scroll.UVTime);
    fields("initialBeamOffset", scroll.initialBeamOffset);
}

void UpdateUVLine::Update() {
    scroll.Advance();
    scroll.ApplyTo(*lineRenderer);
}
