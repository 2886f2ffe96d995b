#pragma once

#include <unordered_map>

#include "play/projectiles/bullet.h"

class Animator;
class Line;
class Line_Connect;

/// On a child of a pooled object. A thin laser runs from it to the top of the field, or sideways,
/// and stands for a while. It erases enemy bullets, and reports each target in it twice a second.
class LaserWall final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override { Run(IEAttack()); }
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override { horizontal = false; }

    /// Before it is shown. A horizontal wall runs `length` to the right.
    void SetOrientation(bool isHorizontal, float length);
    /// The wall goes out with its owner.
    void SetDamage(const Ref<Node>& owner, BulletCallback onHit);
    void Hide();

private:
    Routine IEAttack();
    Routine IEMoveTo(Vec2 target);
    Routine IEScaleLines(float scale, float scaleTo);
    void SetLineScale(float scale);
    void HitWhatIsInside();
    void Report(const Ref<Node>& target);

    /// The far end.
    Ref<Node> pointLeft;
    std::vector<Ref<Line>> lineRenderers;
    std::vector<Ref<Line_Connect>> allLineConnects;
    Ref<Node> effectHit;
    /// The streak that runs ahead of the wall: its clip "Active".
    Ref<Animator> lightning;
    LayerMask layerMask;
    float timeAttack = 3;
    float lineMaxSize = 1;
    /// The thickness that hits, for each unit of `lineMaxSize`.
    float multipleBox = 0.1f;

    Ref<Node> objParent;
    BulletCallback onImpact;
    bool horizontal = false;
    float horizontalLength = 2;
    bool isChecking = false;
    float timeHit = 0;
    /// As the template has them.
    std::vector<float> lineWidths;
    /// When each target may be hit again.
    std::unordered_map<Ref<Node>, float> allEnemies;
};
