// Components that keep a box of the interface matched to another one.

#include "engine/behaviour.h"
#include "engine/ui/box.h"

class RectCopy : public Component {
public:
    void Describe(Fields& fields) override {
        fields("target", target)("copyX", copyX)("copyY", copyY);
    }

    void Update() override {
        if (copyX) Box::Of(*node).SetWidth(target->Size().x);
        if (copyY) Box::Of(*node).SetHeight(target->Size().y);
    }

private:
    Ref<Box> target;
    bool copyX = false;
    bool copyY = true;
};

class RectExpandWidth : public Component {
public:
    void Describe(Fields& fields) override { fields("target", target); }
    void Update() override { Box::Of(*node).SetWidth(target->Size().x); }

private:
    Ref<Box> target;
};

class RectFollower : public Component {
public:
    void Describe(Fields& fields) override { fields("root", root)("target", target); }
    void Update() override { root->SetPosition(target->Position()); }

private:
    Ref<Node> root;
    Ref<Node> target;
};

REGISTER_COMPONENT(RectCopy, RectExpandWidth, RectFollower);
