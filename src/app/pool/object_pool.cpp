/*
 * Reads pool ids and use numbers through a node's IPooling component, and lets a ticket act only
 * while its copy still carries the number it was issued with.
 */
#include "app/pool/object_pool.h"

#include "app/pool/pooling_manager.h"

REGISTER_COMPONENT(ObjectPool);

namespace {

float InstanceIdOf(const Ref<Node>& node) {
    const auto pooling = node ? node->Get<IPooling>() : nullptr;
    return pooling ? pooling->InstanceID() : 0;
}

}  // namespace

void ObjectPool::Describe(Fields& fields) { fields("id", id)("Pool", &ObjectPool::Pool); }

void ObjectPool::Pool() { PoolingManager::PoolObject(node); }

int SubObject::GetID() const {
    const auto pooling = node->Get<IPooling>();
    return pooling ? pooling->GetID() : 0;
}

float SubObject::InstanceID() const { return InstanceIdOf(node); }

PoolTicket::PoolTicket(Ref<Node> copy) : copy(copy), instanceID(InstanceIdOf(copy)) {}

Ref<Node> PoolTicket::Get() const {
    return copy && InstanceIdOf(copy) == instanceID ? copy : nullptr;
}

void PoolTicket::Pool() {
    // Get answers empty once the copy has a new number, and PoolObject does nothing with an empty
    // reference.
    PoolingManager::PoolObject(Get());
    copy = nullptr;
}
