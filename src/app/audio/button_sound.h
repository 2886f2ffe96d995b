#pragma once

#include "app/audio/all_clip_name.h"
#include "engine/behaviour.h"

/// The press and click sounds of the button beside it. An interface button needs one only to
/// sound unlike the rest; a button of the world needs one to sound at all.
class Button_Sound : public Component {
public:
    /// From now on every interface button sounds, unless it is `silent`.
    static void SoundAllButtons();

    void Describe(Fields& fields) override;
    void Start() override;
    void OnDown();
    void OnClick();

private:
    AllClipName soundClick = AllClipName::Sfx_ClickUp;
    AllClipName soundClickDown = AllClipName::Sfx_ClickDown;
};
