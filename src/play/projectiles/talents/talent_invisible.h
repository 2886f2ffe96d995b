#pragma once

#include "engine/behaviour.h"

/// A pooled zone that keeps note of which of the watched objects lie inside it.
class Talent_Invisible : public Component {
public:
    void OnEnable() override;

    /// Call it before the zone is shown; with nothing to watch, the zone ends at once.
    void Watch(std::vector<Ref<Node>> objects);
    /// As of the last check.
    bool Holds(const Ref<Node>& object) const;

    /// Called at the end of its life, before it returns to the pool.
    std::function<void(const Ref<Talent_Invisible>&)> poolCallback;

protected:
    /// The scale of its first child, which is the picture of a zone of radius 8.
    virtual float ZoneScale() const;
    virtual float LifeTime() const;

private:
    Routine CheckPlayer(float radius);

    std::vector<Ref<Node>> listObjects;
    std::vector<bool> listTouching;
};

/// A short-lived zone that covers the whole field.
class Talent_Invisible1 : public Talent_Invisible {
private:
    float ZoneScale() const override { return 8; }
    float LifeTime() const override { return 4.5f; }
};
