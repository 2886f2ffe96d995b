#pragma once

#include "engine/behaviour.h"

/// What the pool asks of the things it hands out.
class IPooling {
public:
    virtual int GetID() const = 0;
    /// Changes with every hand-out, which tells one use of a copy from the next.
    virtual float InstanceID() const = 0;
    virtual void SetInstanceID(float value) = 0;

protected:
    ~IPooling() = default;
};

/// Gives a template under "PoolingObjects" its pool id: `ObjectPool: 30012`.
class ObjectPool final : public Component, public IPooling {
public:
    void Describe(Fields& fields) override;

    int GetID() const override { return id; }
    float InstanceID() const override { return instanceID; }
    void SetInstanceID(float value) override { instanceID = value; }

    /// Hands this object back; clips and other templates' calls can name it.
    void Pool();

private:
    int id = 0;
    float instanceID = 0;
};

/// Base of the components of pooled game objects: bullets, enemies, pickups.
class SubObject : public Component {
public:
    /// 0 for an object that has no `ObjectPool`.
    int GetID() const;
    float InstanceID() const;
};

/// Remembers one use of a pooled copy, so that its holder never ends somebody else's.
class PoolTicket {
public:
    PoolTicket() = default;
    explicit PoolTicket(Ref<Node> copy);

    /// The copy, until it is handed out anew or destroyed.
    Ref<Node> Get() const;
    /// Hands the copy back if it is still this use.
    void Pool();

private:
    Ref<Node> copy;
    float instanceID = 0;
};
