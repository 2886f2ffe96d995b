#include "engine/render/drawable.h"
#include "play/run/base_health.h"

/// Something in the preview for weapons that fire only at a target. It never loses health, and is
/// seen only while it is being hit.
class PracticeTarget final : public BaseHealth {
public:
    void Describe(Fields& fields) override { fields("tint", tint); }
    void Update() override {
        tint->alpha = MoveTowards(tint->alpha, 0, Time::Delta() / fadeSeconds);
    }

    void TakeDamage(const Damager&, bool) override { tint->alpha = 1; }

private:
    static constexpr float fadeSeconds = 3;

    Ref<Tint> tint;
};

REGISTER_COMPONENT(PracticeTarget);
