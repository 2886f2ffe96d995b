/*
 * Grows nodes in two ways, each restarted on showing: a routine that steps the scale to 1 at a
 * fixed rate, and an update that reads it off an easing curve by age.
 */
#include "play/projectiles/helpers/growth.h"

#include <numbers>

REGISTER_COMPONENT(ObjectScaleOverLifetime, ScaleOverSpeed);

void ObjectScaleOverLifetime::Describe(Fields& fields) {
    fields("start", start)("delta", delta)("fixedX", fixedX);
}

Routine ObjectScaleOverLifetime::Scale() {
    // `delta` is measured along the diagonal of a cube.
    const float speed = delta / std::numbers::sqrt3_v<float>;
    node->SetLocalScale(start);
    // `MoveTowards` lands on 1 exactly, so this comparison ends the loop; by default 0.8 of growth
    // at about 16.2 a second takes some 0.05 s.
    for (float scale = start; scale != 1;) {
        scale = MoveTowards(scale, 1, speed * Time::Delta());
        node->SetLocalScale({fixedX != 0 ? fixedX : scale, scale});
        co_await NextFrame();
    }
}

void ScaleOverSpeed::Describe(Fields& fields) {
    fields("scaleDuration", scaleDuration)("easeType", easeType);
    fields("startScale", startScale)("maxScale", maxScale);
}

void ScaleOverSpeed::OnEnable() {
    age = 0;
    node->SetLocalScale(startScale);
}

void ScaleOverSpeed::Update() {
    // Also keeps a zero duration from reaching the division below.
    if (age >= scaleDuration) return;
    age += Time::Delta();
    const float progress = MyEasy::EasyLerp(Clamp01(age / scaleDuration), easeType);
    node->SetLocalScale(Lerp(startScale, maxScale, progress));
}
