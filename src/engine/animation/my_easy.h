#pragma once

enum class EaseType {
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeOutElastic,  ///< Despite its name it starts flat and winds up into 1.
    easeInElastic,   ///< Despite its name it overshoots at once and settles on 1.
    easeInOutElastic,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    linearly,
};

namespace MyEasy {

/// Maps progress (0 to 1, not clamped) through a curve. An unknown curve is linear.
float EasyLerp(float x, EaseType easeType);

}  // namespace MyEasy
