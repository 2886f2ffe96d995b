#pragma once

#include "engine/behaviour.h"

class Label;
class Slider;

/// Each time it is shown, runs up to how far the ship got on the map.
class MapProgressBar : public Component {
public:
    void Describe(Fields& fields) override { fields("process", process)("text", text); }
    void OnEnable() override { Run(IEFill()); }

private:
    Routine IEFill();

    Ref<Slider> process;
    Ref<Label> text;
};
