#pragma once

#include "engine/behaviour.h"

/// Marks the button beside it as one that the back key may press.
class BackButton : public Component {
public:
    /// Presses one at most, and only one that a finger could reach. So the back key obeys popups,
    /// the tutorial's covers and the loading cover without knowing of them.
    static void PressTopmost();
    /// The button that `PressTopmost` would press, or none.
    static Ref<Node> FindTopmost();
};
