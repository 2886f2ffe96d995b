// Components that keep a box of the interface matched to another one, every frame.

#include "engine/behaviour.h"
#include "engine/ui/box.h"

/// Takes the target's height and, if asked, its width.
class RectCopy : public Component {
public:
    void Describe(Fields& fields) override {
        fields("target", target)("copyX", copyX)("copyY", copyY);
    }

    void Update() override {
        Box& own = Box::Of(*node);
        if (copyX) own.SetWidth(target->Size().x);
        if (copyY) own.SetHeight(target->Size().y);
    }

private:
    Ref<Box> target;
    bool copyX = false;
    bool copyY = true;
};

/// Takes the target's width and keeps its own height.
class RectExpandWidth : public Component {
public:
    void Describe(Fields& fields) override { fields("target", target); }
    void Update() override { Box::Of(*node).SetWidth(target->Size().x); }

private:
    Ref<Box> target;
};

/// Puts `root` where the target is.
class RectFollower : public Component {
public:
    void Describe(Fields& fields) override { fields("root", root)("target", target); }
    void Update() override { root->SetPosition(target->Position()); }

private:
    Ref<Node> root;
    Ref<Node> target;
};

REGISTER_COMPONENT(RectCopy, RectExpandWidth, RectFollower);
