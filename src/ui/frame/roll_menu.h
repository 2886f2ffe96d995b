#pragma once

#include "engine/behaviour.h"

class Box;

/// A column of buttons that rolls up behind its arrow, and remembers which way it was left.
class RollMenu : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    void Collapse() { SetExpanded(false); }

private:
    void OnClickToggle() { SetExpanded(!isExpanded); }
    void SetExpanded(bool value);
    void Pose();

    /// Tells the menus' saved flags apart.
    std::string id;
    Ref<Box> clip;
    Ref<Box> items;
    Ref<Node> arrow;

    bool isExpanded = true;
    float openness = 1;
};
