#pragma once

// What nearly every component needs: the one include of a game class's header.

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/resources/fields.h"
#include "engine/scene/game_time.h"
#include "engine/scene/node.h"
#include "engine/scene/signal.h"
