/*
 * Builds the nodes of a template from its plan in two passes. `BuildNodes` creates the whole tree
 * with its components but only notes where each component's values are; `ReadComponents` must
 * follow, and reads them once any node can be looked up. The notes point into `plan`, which must
 * not change in between. Unless the second pass finishes, the destructor takes the nodes down
 * again.
 */
#include "engine/resources/template_builder.h"

namespace {

// "Gun#2" gives "Gun"; a key without "#" is kept whole.
std::string WithoutSuffix(const std::string& key) { return key.substr(0, key.find('#')); }

void Place(Node& node, const Data& at) {
    const auto& numbers = at.Items();
    // With two numbers the depth is left alone, for `z` to set.
    if (numbers.size() != 2 && numbers.size() != 3) at.Fail("[x, y] or [x, y, z] is expected");
    node.SetLocalPosition({numbers[0].Float(), numbers[1].Float()});
    if (numbers.size() == 3) node.SetLocalZ(numbers[2].Float());
}

using Setter = void (*)(Node&, const Data&);

/// The keys of a node that are not components. The last three were used in planning or are read
/// by the parent.
const std::unordered_map<std::string_view, Setter> nodeKeys = {
    {"at", Place},
    {"z", [](Node& node, const Data& value) { node.SetLocalZ(value.Float()); }},
    {"angle", [](Node& node, const Data& value) { node.SetLocalAngle(value.Float()); }},
    {"scale", [](Node& node, const Data& value) { node.SetLocalScale(ReadValue<Vec2>(value)); }},
    {"active", [](Node& node, const Data& value) { node.SetActive(value.Bool()); }},
    {"layer", [](Node& node, const Data& value) { node.SetLayer(ReadValue<Layer>(value)); }},
    {"tag", [](Node& node, const Data& value) { node.tag = value.Text(); }},
    {"with", nullptr},
    {"copies", nullptr},
    {"index", nullptr},
};

}  // namespace

TemplateBuilder::TemplateBuilder(const Data& file, std::string name)
    : plan(NodePlan::FromFile(file, std::move(name))) {}

TemplateBuilder::~TemplateBuilder() {
    if (isComplete) return;
    // Goes through the recorded nodes rather than from the root, since a failure can leave a
    // subtree not yet attached to its parent.
    for (const auto& [node, nodePlan] : plans) node->DestroyNow();
}

Ref<Node> TemplateBuilder::BuildNodes() { return root = Build(plan); }

Node& TemplateBuilder::Build(const NodePlan& nodePlan) {
    Node& node = *new Node(WithoutSuffix(nodePlan.key));
    // Recorded before anything below can throw, so that the destructor knows of the node. Copies
    // share one plan.
    plans[node] = &nodePlan;
    for (const Data& entry : nodePlan.values.items) {
        const auto known = nodeKeys.find(entry.key);
        if (known == nodeKeys.end()) {
            AddComponent(node, entry);
        } else if (known->second) {
            known->second(node, entry);
        }
    }
    BuildChildren(node, nodePlan);
    return node;
}

void TemplateBuilder::BuildChildren(Node& node, const NodePlan& nodePlan) {
    for (const NodePlan& childPlan : nodePlan.children) {
        const Data* copies = childPlan.values.Find("copies");
        const Data* index = childPlan.values.Find("index");
        // `copies: 3` builds the child's whole subtree three times; 0 or less builds none.
        for (int count = copies ? copies->Int() : 1; count > 0; --count) {
            Node& child = Build(childPlan);
            child.Attach(node);
            // Only after `Attach`, as the index is a place among the parent's children.
            if (index) child.SetSiblingIndex(index->Int());
        }
    }
}

void TemplateBuilder::AddComponent(Node& node, const Data& values) {
    ComponentType* type = ComponentType::Find(WithoutSuffix(values.key));
    if (!type) values.Fail("this is neither a key of a node nor a registered component");
    // The component exists from here on, but its fields keep their defaults until
    // `ReadComponents`.
    pending.push_back({node.Add(*type), &values});
}

// Climbs from the node to the nearest one that is a root of the file, so a path in an extended
// file starts at the node extending it. The template's root ends the climb if none matches.
Ref<Node> TemplateBuilder::RootOfFile(Ref<Node> from, const std::string* file) const {
    while (from != root && !plans.at(from)->IsRootOf(file)) from = from->Parent();
    return from;
}

void TemplateBuilder::ReadComponents() {
    for (const auto& [component, values] : pending) {
        const Ref<Node> node = component->node;
        const ReadContext context{node, [&](const auto* file) { return RootOfFile(node, file); }};
        // `enabled` is skipped here because it is no described field; the next line applies it.
        Fields::Of(*component).Read(*values, context, {"enabled"});
        if (const Data* enabled = values->Find("enabled")) component->SetEnabled(enabled->Bool());
    }
    // A loop of its own, so that each `OnLoaded` finds the fields of the other components read
    // too.
    for (const auto& [component, values] : pending) {
        try {
            component->OnLoaded();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& error) {
            values->Fail(error.what());
        }
    }
    // Reached only if nothing threw; from now on the nodes outlive the builder.
    isComplete = true;
}
