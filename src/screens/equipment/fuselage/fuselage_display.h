#pragma once

#include <vector>

#include "engine/behaviour.h"

class Image;
class Label;
class Skeleton;
class StarRow;
struct SpriteFrame;

/// Each makes the skeleton that fuselage, or its pilot, and lets it idle.
void ShowFuselageFigure(Skeleton& skeleton, int idSpaceship);
void ShowPilotFigure(Skeleton& skeleton, int idSpaceship);

/// Presents a fuselage as it is saved: its figure and pilot, rank, blueprints, skills and perks.
class FuselageDisplay : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(int idSpaceship);

private:
    void ShowSkills(int id, int rank);

    Ref<Skeleton> figure;
    Ref<Skeleton> pilot;
    Ref<Label> textName;
    Ref<Image> rarityImage;
    Ref<StarRow> parentStars;
    Ref<Image> blueprintImage;
    Ref<Label> textBlueprint;

    Ref<Image> skillImage;
    Ref<Label> textSkill;
    /// The passive skill, which only the fuselages with a picture in the table have.
    Ref<Node> parentInactiveSkill;
    Ref<Image> inactiveSkillImage;
    Ref<Label> textInactiveSkill;
    std::vector<const SpriteFrame*> allInactiveSkillSprites;
    Ref<Label> textStarPerks;
    bool isPerkListShort = true;
};
