#pragma once

#include "engine/behaviour.h"

// Helpers that arrange the children of a node of the world. With its refresh flag set in a
// template, it does its work once, as that template loads. On a canvas use `Row`, `Column` and
// `Grid`.

/// A row or a column that begins at the first child.
class Align : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    void SetAlign(bool includeInactive);

private:
    float distance = 0;
    bool verticle = false;
    int direction = 1;
    bool isRefresh = false;
};
