#pragma once

#include "engine/animation/my_easy.h"
#include "engine/core/math.h"

/// How much of an eased move is done after `time`, from 0 to 1. One of no duration is complete.
inline float EasedShare(float time, float duration, EaseType easeType) {
    return time >= duration ? 1 : Clamp01(MyEasy::EasyLerp(time / duration, easeType));
}
