#pragma once

#include <deque>

#include "engine/animation/clip_player.h"
#include "engine/render/drawable.h"

/// The root of a skeleton's template: sprite parts below it, and the clips that move them.
/// Hiding it only pauses it. The game speaks to the `Skeleton` that shows it.
class Rig : public ClipPlayer {
public:
    /// False when there is no such clip.
    bool Play(std::string_view name, bool loop);

    Signal<const std::string&> onEnded;

private:
    void OnClipEnded(const Clip& ended) override { onEnded(ended.name); }
};

/// Shows a jointed figure and plays its animations by name. The figure is a copy of the template
/// `data`, or a `Rig` already on this node or below it. All of it works on a hidden node too.
class Skeleton : public Component, public DrawGroup {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Wake() override { Figure(); }
    void Update() override;
    Shade GroupShade() const override { return {color}; }

    /// Replaces the figure by a copy of another template, at rest; by nothing if that is empty.
    void SetData(const Ref<Node>& rigTemplate);
    const Ref<Node>& GetData() const { return data; }
    /// Empty when there is no figure. Its node has the parts.
    const Ref<Rig>& Figure();

    /// Interrupts what plays and drops what is queued.
    void Play(const std::string& name, bool looping = false);
    /// Plays `delay` seconds after the end of what comes before it, or of its next pass.
    void Queue(const std::string& name, bool looping = false, float delay = 0);
    bool HasAnimation(std::string_view name);
    float Duration(std::string_view name);

    void SetAlpha(float value) { color.a = value; }
    /// Round the parts that are switched on, as they are posed now, in this node's space.
    Rect Bounds();

    /// Tints every part.
    Color color;
    /// With the name of an animation that reached its end, or of a loop after each pass.
    Signal<const std::string&> onComplete;
    /// With the name that a clip's event `Emit(name)` gives.
    Signal<const std::string&> onEvent;

private:
    struct Queued {
        std::string name;
        bool looping;
        float delay;
    };

    /// Local units to one unit of the figure.
    virtual float FigureScale() const { return 1; }
    Ref<Rig> PresentRig() const;
    void Switch(const std::string& name, bool looping);
    void OnEnded(const std::string& name);

    Ref<Node> data;
    /// What plays from the start, and from then on what was played last.
    std::string animation;
    bool loop = true;
    bool realTime = false;
    Ref<Rig> rig;
    bool isBound = false;
    std::deque<Queued> queue;
    bool isQueueDue = false;
};

/// A skeleton on a canvas, as large in pixels as its parts were drawn.
class SkeletonView : public Skeleton {
    float FigureScale() const override { return pixelsPerUnit; }
};
