#pragma once

#include <string>

#include "data/equipment.h"
#include "engine/behaviour.h"

class Label;

/// An item's damage figure, now, next and at best, with what its stars and traits give. The
/// figure counts up when the same item is shown again, stronger.
class PowerScoreDisplay : public Component {
public:
    void Describe(Fields& fields) override;

    /// Hides itself for an item that has no weapon data.
    void Setup(const Equipment& item);

private:
    struct Scores {
        int now = 0;
        int next = -1;
        int max = 0;
    };

    static std::string BuildFullText(Scores scores);
    void SetFlavor(const Equipment& item, Color color);
    Routine IECountUp(Scores scores);

    Ref<Label> textScore;
    Ref<Label> textFlavor;

    int lastContextId = noItem;
    float displayedScore = 0;
    RoutineHandle countCo;
};
