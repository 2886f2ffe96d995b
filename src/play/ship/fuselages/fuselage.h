#pragma once

#include "data/balance/equipment/data_balance_fuselage.h"
#include "engine/behaviour.h"

class Skeleton;

/// A ship's body: its figure, its hit-box, its skill and its passive.
class Fuselage : public Component {
public:
    void Describe(Fields& fields) override;

    /// The passive runs from one to the other.
    virtual void StartAttack() {}
    virtual void StopAttack() {}
    /// Seconds of protective shield that come with the skill.
    virtual float SkillShieldDuration() const { return 0; }
    virtual void OnActiveSkill() {}

    int Rank() const;
    bool HasSubEffect() const { return DataBalanceFuselage::IsHasSkillSubEffect(Rank()); }
    void SetTouchable(bool touchable);
    /// Folds into the form of that side, and answers how many seconds it takes.
    float PlayTransform(bool isRight, bool isTutorial = false);
    /// Takes that form without folding.
    void HoldForm(bool isRight);

    int id = 0;
    Ref<Skeleton> skeleton;

protected:
    /// 1 to 5, by rank.
    int PassiveLevel() const { return Clamp(Rank() + 1, 1, 5); }
};
