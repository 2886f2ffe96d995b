#pragma once

#include "engine/animation/animator.h"
#include "play/bosses/frame/flying_miniboss.h"

namespace Enemy {

/// A miniboss whose class, not its clips, says when each gun fires.
class SequencedMiniboss : public FlyingMiniboss {
public:
    void Describe(Fields& fields) override {
        FlyingMiniboss::Describe(fields);
        fields("poses", poses);
    }

protected:
    /// The second of quiet between two guns, in which the body gets the next one ready.
    Routine IEWindUp(std::string pose) const {
        poses->SetTrigger(pose);
        co_await Seconds(1);
    }

private:
    Ref<Animator> poses;
};

}  // namespace Enemy
