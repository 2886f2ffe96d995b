#pragma once

#include "app/audio/all_clip_name.h"
#include "app/singleton.h"
#include "engine/behaviour.h"

class UpdateShaderGraphsUV;

/// The root of a map. It scrolls the scenery at the pace of its sky, and holds how far the run is.
class MapMovement final : public SingletonPersistent<MapMovement> {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    /// The time it has scrolled for, at its normal pace.
    float ScrolledSeconds() const { return scrolled; }

    /// The largest float in an endless run.
    float MaxLength = 1;
    float Process = 0;
    AllClipName music = AllClipName::Bgm_Game1;

private:
    Ref<UpdateShaderGraphsUV> sky;
    float scrolled = 0;
};

/// Scenery at one depth. Its children drift down and come round again after `length` units, so
/// place them from `bottom` up to `bottom + length`.
class ParallaxLayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void LateUpdate() override;

private:
    float speed = 1;
    float length = 40;
    /// Far enough down for its largest piece to be out of the tallest view.
    float bottom = -18;

    Ref<MapMovement> map;
    std::vector<Vec2> homes;
};
