#pragma once

#include "data/equipment.h"
#include "engine/behaviour.h"

class PlayerDemo;

/// Flies a `PlayerDemo` in the world at this point of a board, for as long as the point is shown.
/// A `WorldBox` of the board lets it be seen.
class PreviewShip : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { RemoveDemo(); }
    void LateUpdate() override;

    void ShowSquadron(const SaveSquadron& value, bool isRight);
    /// One item alone on the test bed; `noItem` shows the bare bed.
    void ShowItem(int idSpaceship, int instanceId);
    void OnTransformTypes(bool isRight);

private:
    void Rebuild();
    void RemoveDemo();

    Ref<Node> demoTemplate;
    float shipScale = 1;

    Ref<PlayerDemo> playerDemo;
    std::optional<SaveSquadron> squadron;
    bool isShowRight = false;
    bool isPreview = false;
};
