/*
 * Leans, turns and narrows a picture by its sideways speed, and fades the flash that a damage
 * event sets. LateUpdate carries the last x and the lean over from frame to frame.
 */
#include "app/events.h"
#include "engine/behaviour.h"
#include "engine/render/drawable.h"

/// Makes a fuselage's picture answer its flight: it leans into turns and flashes when hit.
class FuselageFigure : public Component {
public:
    void Describe(Fields& fields) override { fields("tint", tint); }

    void OnEnable() override {
        // Otherwise the first frame would take a jump from the old place for speed.
        lastX = node->Position().x;
        Events::Listen(EventID::OnPlayerTakeDamage, this, [this] { tint->flash = hitFlash; });
    }

    void LateUpdate() override {
        const float x = node->Position().x;
        const float speed = (x - std::exchange(lastX, x)) / Time::realDelta;
        // At 7 units a second the goal is 0.5, and the lean goes a fifth of the way there a frame:
        // 0.1, then 0.18.
        lean = Lerp(lean, Clamp(speed / fullLeanSpeed, -1, 1), leanEasing);
        node->SetLocalAngle(-lean * maxTurn);
        node->SetLocalScale({1 - std::abs(lean) * maxNarrowing, 1});
        // A full flash of 0.9 is gone after 0.18 s.
        tint->flash = MoveTowards(tint->flash, 0, flashFade * Time::realDelta);
    }

private:
    static constexpr float fullLeanSpeed = 14;
    static constexpr float leanEasing = 0.2f;
    static constexpr float maxTurn = 7;
    static constexpr float maxNarrowing = 0.2f;
    static constexpr float hitFlash = 0.9f;
    static constexpr float flashFade = 5;

    Ref<Tint> tint;
    float lastX = 0;
    float lean = 0;
};

REGISTER_COMPONENT(FuselageFigure);
