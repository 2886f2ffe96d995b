#pragma once

#include <array>

#include "engine/behaviour.h"

class GameLoadWaves;
class IRunShip;

/// The root of the Play scene: it runs the opening, holds the run's flags, and pauses.
class GameManager final : public Component {
public:
    /// Empty outside the Play scene.
    static Ref<GameManager> Instance();
    /// The ship's moving body; empty outside a run too.
    static Ref<Node> Player();
    /// The node that scrolls; empty until the map is placed.
    Ref<Node> Map() const;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

    void OnClickPause();
    /// Brings a slowed run back to its speed within half a second.
    void EaseTimeBack() { Restart(easing, IEEaseTimeBack()); }
    /// Sets the time scale, ending any easing.
    void HoldTimeAt(float scale);

    /// The ship may build itself.
    bool isStarted = false;
    /// The pause board or the ship's death holds the run.
    bool isPause = false;
    /// The player has turned down the revive.
    bool isExitReborn = false;
    bool isInitPlayerHp = false;
    /// The tutorial's switches for the ship's side-switch animation.
    bool isTutTransform = false;
    bool isLockAnimState = false;
    /// Revives that each squadron slot has taken through the revive board.
    std::array<int, 3> SquadronRebornCount{};

private:
    Routine IEOpening();
    Routine IEStory();
    Routine IEFlyIn();
    Routine IEEaseTimeBack();

    Ref<GameLoadWaves> waves;
    /// Shown to a new player before anything else.
    Ref<Node> story;
    Ref<Node> hud;
    /// Carries the camera, which is free to shake on it.
    Ref<Node> view;
    Ref<IRunShip> ship;
    RoutineHandle easing;
};
