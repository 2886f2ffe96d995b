#pragma once

#include <string>

#include "engine/behaviour.h"

class Label;

/// Types the text into the label letter by letter, in real time. A backslash followed by "n" is a
/// line break. Stopped early, it leaves the whole text showing.
Routine IERunText(Ref<Label> label, std::string text);
/// The text as `IERunText` shows it.
std::string TypedText(std::string text);
