#pragma once

#include "app/singleton.h"

/// Hosts routines that must outlive the object that began them.
class GameMainThreads final : public Singleton<GameMainThreads> {};
