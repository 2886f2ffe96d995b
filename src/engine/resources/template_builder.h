#pragma once

#include <unordered_map>

#include "engine/resources/fields.h"
#include "engine/resources/node_plan.h"

/// Turns a template file into nodes that belong to no scene. All nodes and components exist
/// before any field is read, so that fields can name them.
class TemplateBuilder {
public:
    TemplateBuilder(const Data& file, std::string name);
    /// Destroys the nodes of a template that was not read to its end.
    ~TemplateBuilder();

    Ref<Node> BuildNodes();
    void ReadComponents();

private:
    struct Pending {
        Ref<Component> component;
        const Data* values;
    };

    Node& Build(const NodePlan& nodePlan);
    void BuildChildren(Node& node, const NodePlan& nodePlan);
    void AddComponent(Node& node, const Data& values);
    Ref<Node> RootOfFile(Ref<Node> from, const std::string* file) const;

    NodePlan plan;
    std::vector<Pending> pending;
    std::unordered_map<Ref<Node>, const NodePlan*> plans;
    Ref<Node> root;
    bool isComplete = false;
};
