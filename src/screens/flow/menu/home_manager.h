#pragma once

#include <string>

#include "app/scenes/scenes_manager.h"
#include "engine/behaviour.h"
#include "ui/frame/board_names.h"

/// Decides what the player sees first each time the Menu scene loads.
class HomeManager : public Component {
public:
    /// The board that the next menu opens on, and one to put on top of it. Each holds once.
    static inline std::string BoardDefault = BoardNames::boardHome;
    static inline std::string BoardAdditive;

    void Wake() override;
    void Start() override;

private:
    static void OpenFirstBoards();
    Routine IEReveal();

    bool redirectingToPlay = false;
};

/// Closes all boards, fades the cover in and loads the scene.
void LeaveForScene(Scene scene);
