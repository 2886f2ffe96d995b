#pragma once

#include "app/audio/all_clip_name.h"
#include "engine/behaviour.h"
#include "play/run/opening_gates.h"

class Label;
class Skeleton;

/// Tells the opening story: each scene is a skeleton, and each of its animations has a subtitle.
class TestNextAnimation final : public Component, public StoryGate {
public:
    /// For developers: cleared, every animation ends at once.
    static inline bool isOnStory = true;

    void Describe(Fields& fields) override;
    void Start() override;
    void EndStoryNow() override;

private:
    void OnClickNext() { skip = true; }
    void OnClickSkipStory();

    Routine IEOfferSkip();
    Routine IEStory();
    Routine IEScene(size_t scene);
    Routine IEAnimation(Ref<Skeleton> view, std::string name);
    Routine IEExplosions();
    void ShowStoryLine(int order, Skeleton& view);
    void PlaceStoryLineUnder(Skeleton& view);

    std::vector<Ref<Skeleton>> skeletonGraphics;
    /// One piece for each scene.
    std::vector<AllClipName> sceneMusic;
    std::vector<std::string> allScene1Animations;
    /// Those of every later scene.
    std::vector<std::string> allScene2Animations;
    Ref<Node> btnSkipStory;
    Ref<Node> fxGalaxy;
    /// Holds the wall of fire that opens a later scene.
    Ref<Node> fxExploision;
    Ref<Node> fxExploisionTemplate;
    Ref<Label> textStory;
    Ref<Node> parentStoryText;
    float storyTextGap = 32;
    float storyTextMinBottom = 34;

    int line = 0;
    bool skip = false;
};
