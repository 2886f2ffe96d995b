#pragma once

#include "engine/behaviour.h"
#include "engine/physics/shape.h"

/// An area that queries find, on its node's layer. It scales and turns with the node; a hidden,
/// disabled or flattened one touches nothing.
class Collider : public Component {
public:
    void Describe(Fields& fields) override { fields("offset", offset)("touches", touches); }

    /// In world space, as of now.
    Shape WorldShape() const { return ShapeAt(node->ToWorld(), node->Scale()); }
    Rect Bounds() const { return WorldShape().Bounds(); }
    Vec2 ClosestPoint(Vec2 point) const { return WorldShape().ClosestPoint(point); }

    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value) { Reshape(offset, value); }

    void OnEnable() final;
    void OnDisable() final;
    void OnMoved() final;
    void OnFieldAnimated() final { OnMoved(); }

    /// The layers whose colliders the components of this node hear about, through
    /// `OnContactEnter`, `OnContactStay` and `OnContactExit`. The other side need not listen.
    LayerMask touches;

protected:
    virtual Shape ShapeAt(const Affine& place, Vec2 scale) const = 0;

    template <class T>
    void Reshape(T& measure, T value) {
        measure = value;
        OnMoved();
    }

    Vec2 offset;

private:
    friend class ColliderIndex;
    friend class Contacts;

    struct Touch {
        Ref<Collider> other;
        uint64_t life;
    };

    Shape shape;
    /// Counts up with every enabling, so a pooled object comes back as a stranger; 0 while off.
    uint64_t life = 0;
    Layer listedLayer;
    int slot = -1;
    bool isStale = false;
    std::vector<Touch> touching;
};

class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    Shape ShapeAt(const Affine& place, Vec2 scale) const override;

    float radius = 0.5f;
    /// Above 0 it makes a ring: what lies wholly inside the hole is not touched.
    float hole = 0;
};

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Reshape(size, value); }

private:
    Shape ShapeAt(const Affine& place, Vec2 scale) const override;

    Vec2 size{1, 1};
};

/// Convex, with three to eight corners. Use several for other outlines.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    Shape ShapeAt(const Affine& place, Vec2 scale) const override;

    std::vector<Vec2> points;
};
