#pragma once

#include "engine/behaviour.h"

class Label;

/// Shows the platform's notices about the save, one after another, until tapped or long read.
class SaveNotices : public Component {
public:
    static void Install();

    void Describe(Fields& fields) override;
    void Update() override;
    void OnClickDismiss() { banner->SetActive(false); }

private:
    Ref<Node> banner;
    Ref<Label> text;
    float hideAt = 0;
};
