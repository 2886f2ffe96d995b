#pragma once

#include "engine/behaviour.h"

/// Gives everything drawn below it, switched off or not, the same drawing order, when it wakes.
class ChangeSorting : public Component {
public:
    void Describe(Fields& fields) override { fields("sortingOrder", sortingOrder); }
    void Wake() override;

private:
    int sortingOrder = 0;
};
