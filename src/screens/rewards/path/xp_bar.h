#pragma once

#include "engine/behaviour.h"

class Image;
class Label;
class Slider;

/// A bar of the XP within one node of the progress path, beside that node's first reward.
class XPBar : public Component {
public:
    /// The XP at which the way to a node begins.
    static int StartOf(int pathNode);

    void Describe(Fields& fields) override;

protected:
    void ShowNode(int pathNode);
    void ShowXP(float xp);

private:
    Ref<Slider> sliderXP;
    Ref<Label> textProgress;
    Ref<Image> imageReward;
    /// See `ToText`.
    std::string numberFormat;
};
