/*
 * Logs an error with as much of its origin as the source's runtime type gives: node path and type
 * name, path alone, or nothing, as for null.
 */
#include "engine/scene/guard.h"

#include "engine/core/log.h"
#include "engine/scene/node.h"

void ReportFailure(const Object* source, const std::exception& error) {
    if (const auto* component = dynamic_cast<const Component*>(source)) {
        Log::Error("{} ({}): {}", component->node->Path(), component->TypeName(), error.what());
    } else if (const auto* node = dynamic_cast<const Node*>(source)) {
        Log::Error("{}: {}", node->Path(), error.what());
    } else {
        Log::Error("{}", error.what());
    }
}
