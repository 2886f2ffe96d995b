#pragma once

#include "engine/behaviour.h"

class Button;
class Fuselage;
class Image;
class Label;

/// The skill button: its charges, its cooldown, and the shield that comes with a skill.
class PlayerFuselageSkill : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Starts afresh, with full charges.
    void SetFuselage(const Ref<Fuselage>& value);
    /// Casts. Only the button's state keeps presses out.
    void OnActiveByUI() { Run(IEActive()); }
    /// Ignored during the cooldown.
    void SetActiveButton(bool isActive);

private:
    Routine IEActive();
    Routine IECooldown();
    Routine IEActiveShield(float duration);
    Routine IEAutoCastFirstSkillOnTrial();
    int Charges() const;
    void SetReady(bool ready);
    void SetFill(float amount);
    void UpdateChargesLabel();

    Ref<Button> btnSkill;
    std::vector<Ref<Image>> loadImages;
    /// Shown while the button can be used.
    std::vector<Ref<Node>> fxFocusObjects;
    Ref<Image> iconImage;
    /// Its parent is what is shown and hidden.
    Ref<Label> textCharges;

    Ref<Fuselage> fuselage;
    bool isLoading = false;
    int chargesUsed = 0;
};
