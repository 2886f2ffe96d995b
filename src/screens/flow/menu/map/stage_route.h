#pragma once

#include "engine/behaviour.h"

class ButtonStage;

/// Lays a chapter's stage buttons out, joined by a smooth route.
class StageRoute : public Component {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    std::vector<Ref<ButtonStage>> CreateStages();

private:
    /// A point for each stage, in order.
    std::vector<Vec2> route;
    Ref<Node> stageTemplate;
    Ref<Node> lineOn;
    Ref<Node> lineOff;
    Ref<Node> parentStages;
};
