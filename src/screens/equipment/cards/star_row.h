#pragma once

#include "engine/behaviour.h"

/// A rank as five stars. Rank 0 lights one; rank 5 starts over with stars of the next tier.
class StarRow : public Component {
public:
    void Describe(Fields& fields) override { fields("stars", stars); }

    /// A negative rank hides the row.
    void SetStar(int rank);

private:
    /// Each holds its lit picture as its first child.
    std::vector<Ref<Node>> stars;
};
