#pragma once

#include <functional>

#include "engine/behaviour.h"

class Group;
class Label;

/// A line that fades in, stays a second and fades out.
class ResultToast : public Component {
public:
    void Describe(Fields& fields) override;
    /// A toast that is cut short by its screen closing still runs its follow-up.
    void OnDisable() override;

    /// Takes the place of the running toast, whose follow-up is dropped.
    void DisplayResuft(const std::string& key, bool isGood, std::function<void()> followUp = {});

private:
    Routine IEDisplayResuft();
    Routine IEFade(float alpha);

    Ref<Group> group;
    Ref<Label> text;
    Ref<Node> iconGood;
    Ref<Node> iconBad;

    RoutineHandle showResuft;
    std::function<void()> onEnd;
};
