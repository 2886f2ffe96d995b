#include "engine/behaviour.h"

/// Bobs its node a unit up and down from where it starts.
class Breathe : public Component {
public:
    void Start() override { startPos = node->Position(); }
    void Update() override {
        node->SetPosition(startPos + Vec2{0, std::sin(Time::SinceSceneLoad())});
    }

private:
    Vec2 startPos;
};

REGISTER_COMPONENT(Breathe);
