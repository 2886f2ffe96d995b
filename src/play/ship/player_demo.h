#pragma once

#include "play/ship/loadout.h"

class DroneController;
class PlayerAttack;
class Sprite;
struct SpriteFrame;

/// Shows a squadron firing on the equipment screens, without a run.
class PlayerDemo : public Component {
public:
    /// The caller code that asks for the plain body in place of the fuselage.
    static constexpr int singleItem = 2;

    void Describe(Fields& fields) override;

    /// Builds the preview anew. With `isPreview`, a drone without a fuselage is shown alone.
    void UpdateSquadron(const SaveSquadron& data, bool isRight, int caller, bool isPreview);
    void OnTransformTypes(bool isRight);

private:
    /// The pictures of a kind of weapon on the plain body.
    struct Mounts {
        void Describe(Fields& fields);
        void Show(bool isFilled) const;

        std::vector<Ref<Sprite>> pictures;
        const SpriteFrame* empty = nullptr;
        const SpriteFrame* filled = nullptr;
    };

    void Init(const Loadout& loadout, int caller, bool isPreview);
    void StartCannonDemoLoop();
    Routine IECannonDemoLoop(float bulletSpeed);
    Routine IEAutoSuper();

    Ref<Node> parentSpaceship;
    Ref<PlayerAttack> playerAttack;
    Ref<DroneController> droneController;
    Ref<Node> dronePoint;
    Ref<Node> demoBody;
    Mounts allCannons;
    Mounts allMainGuns;
    /// How far a cannon's round flies before the next is fired.
    float demoCannonTravelDistance = 20;

    Ref<Node> fuselage;
    RoutineHandle cannonDemoLoop;
    RoutineHandle autoSuper;
    bool isRightType = false;
};
