/*
 * Ends a pooled effect, calling its user back before the node is pooled.
 */
#include "play/run/sub_effect.h"

#include "app/pool/pooling_manager.h"

void SubEffect::EndEffect() {
    if (poolCallback) poolCallback(node);
    PoolingManager::PoolObject(node);
}
