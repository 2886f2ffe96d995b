#pragma once

#include "engine/resources/data.h"

/// A node of a template with everything it extends laid under it and its parameters filled in.
struct NodePlan {
    static NodePlan FromFile(const Data& file, std::string name);

    bool IsRootOf(const std::string* file) const;

    /// Its key among its siblings: the name, and perhaps "#" and more to tell namesakes apart.
    std::string key;
    /// The node's own values and its components, as one map.
    Data values{.kind = Data::Kind::Map};
    std::vector<NodePlan> children;
    /// The files whose root this node is.
    std::vector<const std::string*> files;
};
