#pragma once

#include "app/pool/object_pool.h"

class GameInstructions;
class MotherShip;
class PlayerController;

/// The start of the very first run: the ship lands on the mothership, is patched up, learns to
/// switch sides and launches. Later it points out the first supply crate.
class FirstRunIntro final : public Component {
public:
    void Describe(Fields& fields) override;
    void Begin();

private:
    Routine IEIntro();
    Routine IERepair();
    Routine IETransformLesson();
    void OnTransform(bool isRight);
    void SetupGuns();
    Routine IEFightTalk();
    Routine IELaunch();
    Routine IEFlyTo(Vec2 place, float scale);
    Routine IELeaveMothership();
    void ArmSupplyLesson();
    Routine IESupplyLesson(PoolTicket crate);
    /// Takes the map's scroll speed to `speed`, by `delta` a second.
    void LerpBackgrounds(float speed, float delta);

    Ref<PlayerController> ship;
    Ref<MotherShip> mothership;
    /// Fades the scene in after the story, and hides itself.
    Ref<Node> curtain;
    Ref<Node> fxFocusChange;
    Ref<Node> handTransform;
    Ref<Node> handMove;

    Ref<GameInstructions> lessons;
    int countTransform = 0;
    RoutineHandle lerpBackgrounds;
};
