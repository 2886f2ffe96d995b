#include "engine/behaviour.h"

/// A bullet with two bodies. It starts each flight in the first; a clip may `Change` it.
class Bullet_Transforms : public Component {
public:
    void Describe(Fields& fields) override {
        fields("mainObjects", mainObjects)("Change", &Bullet_Transforms::Change);
    }

    void OnEnable() override { Change(false); }

    void Change(bool change) {
        isChanged = change;
        mainObjects[0]->SetActive(!isChanged);
        mainObjects[1]->SetActive(isChanged);
    }

private:
    bool isChanged = false;
    std::array<Ref<Node>, 2> mainObjects;
};

REGISTER_COMPONENT(Bullet_Transforms);
