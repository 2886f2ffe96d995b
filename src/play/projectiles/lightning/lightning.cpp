/*
 * Draws arcs between two world points, either as a line with a scrolling picture or as a forked
 * bolt, and can also tie a plain line to two nodes. An arc stores both of its ends and puts the
 * end nodes back on them whenever it animates. Calling `SetLightning` with two points shows an
 * arc, and calling it without points hides it. Both kinds of arc start hidden each time they are
 * enabled.
 */
#include "play/projectiles/lightning/lightning.h"

#include "engine/render/effects/bolt.h"
#include "engine/render/effects/stroke.h"
#include "services/device_tier.h"

REGISTER_COMPONENT(Lightning, LightningBolt, Line_Connect);

namespace {

void LayBetween(Line& line, Vec2 start, Vec2 end) {
    line.worldSpace = true;
    line.points = {start, end};
}

}  // namespace

void ElectricArc::Describe(Fields& fields) {
    fields("rayMuzzle", rayMuzzle)("rayImpact", rayImpact);
}

void ElectricArc::ShowEnds(bool shown) {
    actived = shown;
    if (rayMuzzle) rayMuzzle->SetActive(shown);
    if (rayImpact) rayImpact->SetActive(shown);
}

void ElectricArc::PlaceEnds(Vec2 start, Vec2 end) {
    // Kept so that `PinEnds` can restore the end nodes after the owner has moved and carried them
    // along.
    startPoint = start;
    endPoint = end;
    PinEnds();
}

void ElectricArc::PinEnds() {
    if (rayMuzzle) rayMuzzle->SetPosition(startPoint);
    if (rayImpact) rayImpact->SetPosition(endPoint);
}

void Lightning::Describe(Fields& fields) {
    fields("lineRenderer", lineRenderer);
    ElectricArc::Describe(fields);
    scroll.Describe(fields);
}

void Lightning::OnEnable() {
    scroll.Randomize();
    SetLightning();
}

void Lightning::Update() {
    scroll.Advance();
    scroll.ApplyTo(*lineRenderer);
}

void Lightning::SetLightning(Vec2 start, Vec2 end) {
    PlaceEnds(start, end);
    ShowEnds(true);
    LayBetween(*lineRenderer, start, end);
}

void Lightning::SetLightning() {
    ShowEnds(false);
    lineRenderer->points.clear();
}

void LightningBolt::Describe(Fields& fields) {
    fields("lightningBolt", lightningBolt)("lowEndGenerations", lowEndGenerations);
    ElectricArc::Describe(fields);
}

// Must run before `ApplyQuality`, which overwrites the field read here; without this copy the full
// count could not be restored.
void LightningBolt::Wake() { generationsFromTemplate = lightningBolt->generations; }

void LightningBolt::OnEnable() {
    SetLightning();
    ApplyQuality();
}

void LightningBolt::SetLightning(Vec2 start, Vec2 end, bool showTipEffects) {
    PlaceEnds(start, end);
    ShowEnds(showTipEffects);
    lightningBolt->emitting = true;
}

void LightningBolt::SetLightning() {
    ShowEnds(false);
    lightningBolt->emitting = false;
}

void LightningBolt::ApplyQuality() {
    // Only ever lowers the count: with a limit of 5, a template of 8 drops to 5 on a low-end
    // device, while one of 3 stays at 3.
    lightningBolt->generations = DeviceTier::IsLowEnd()
                                     ? std::min(generationsFromTemplate, lowEndGenerations)
                                     : generationsFromTemplate;
}

void Line_Connect::Describe(Fields& fields) {
    fields("lineRenderer", lineRenderer)("pointA", pointA)("pointB", pointB);
}

void Line_Connect::LateUpdate() {
    LayBetween(*lineRenderer, pointA->Position(), pointB->Position());
}
