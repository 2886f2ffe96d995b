/*
 * Three small movers that share no state: one turns a part on demand, one mirrors a tree of nodes,
 * and one walks a closed route. They are registered together with LoopRotate, which comes from its
 * header.
 */
#include "engine/behaviour.h"
#include "play/bosses/frame/boss_aim.h"
#include "play/bosses/parts/loop_rotate.h"

/// Points a part, drawn nose down, at the ship whenever a clip calls `RotateNow`.
class CheckPlayerNow final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("isRotate", isRotate)("parentRotate", parentRotate);
        fields("RotateNow", &CheckPlayerNow::RotateNow);
    }

    void RotateNow() {
        constexpr Vec2 shipNose{0, 0.5f};
        if (!isRotate) return;
        // The 90 makes up for the drawing: a ship straight below lies at -90, which becomes 0, the
        // part's unturned pose.
        parentRotate->SetAngle(AngleOf(Enemy::AimPoint(shipNose) - parentRotate->Position()) + 90);
    }

private:
    bool isRotate = true;
    Ref<Node> parentRotate;
};

/// Poses its own children, and theirs, like those of `root`.
class CopyAllPositions final : public Component {
public:
    void Describe(Fields& fields) override { fields("root", root); }

    void LateUpdate() override {
        // Only the children are posed; this node keeps its own place, and without a root nothing
        // happens.
        if (root) CopyChildren(*root, *node);
    }

private:
    static void CopyChildren(const Node& from, const Node& to) {
        // Children are matched by index, so both trees need the same order. With five on one side
        // and three on the other, the first three are copied.
        for (int index = 0; index < std::min(from.ChildCount(), to.ChildCount()); ++index) {
            const Node& original = *from.Child(index);
            Node& copy = *to.Child(index);
            copy.SetActive(original.IsActive());
            copy.SetLocalPosition(original.LocalPosition());
            copy.SetLocalZ(original.LocalZ());
            copy.SetLocalScale(original.LocalScale());
            copy.SetLocalAngle(original.LocalAngle());
            CopyChildren(original, copy);
        }
    }

    Ref<Node> root;
};

/// Moves from point to point, round and round.
class LoopMovement final : public Component {
public:
    void Describe(Fields& fields) override { fields("allPoints", allPoints)("speed", speed); }

    void Update() override {
        constexpr float reach = 0.01f;
        if (allPoints.empty()) return;
        // Only the distance in the plane counts, so the next point is chosen even if the depth
        // hasn't caught up. After the last point the index wraps to 0.
        if (Distance(node->Position(), allPoints[index]->Position()) <= reach) {
            index = (index + 1) % allPoints.size();
        }
        const Node& point = *allPoints[index];
        const float step = speed * Time::Delta();
        node->SetPosition(MoveTowards(node->Position(), point.Position(), step),
                          MoveTowards(node->Z(), point.Z(), step));
    }

private:
    std::vector<Ref<Node>> allPoints;
    float speed = 0;
    size_t index = 0;
};

REGISTER_COMPONENT(CheckPlayerNow, CopyAllPositions, LoopMovement, LoopRotate);
