#include "engine/animation/skeleton.h"
#include "engine/behaviour.h"

namespace {

/// Leaves a figure at rest for a while, then loops one of its animations.
class AutoPlaySkeletonAnimation final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("skeletonGraphic", skeletonGraphic)("anim", anim)("delay", delay);
    }

    void Start() override { Run(IEPlay()); }

private:
    Routine IEPlay() {
        co_await Seconds(delay);
        skeletonGraphic->Play(anim, true);
    }

    Ref<Skeleton> skeletonGraphic;
    std::string anim;
    float delay = 0;
};

}  // namespace

REGISTER_COMPONENT(AutoPlaySkeletonAnimation);
