/*
 * Toggles a marker on a node, cloning it from a template the first time it has to show.
 */
#include "ui/frame/red_dot_util.h"

#include "engine/resources/resources.h"
#include "engine/ui/box.h"

void RedDotUtil::SetDot(const Ref<Node>& host, bool show, Vec2 offset, float scale) {
    // An existing dot keeps its place and size, whatever offset and scale are passed.
    if (const Ref<Node> dot = host->Find("Dot")) return dot->SetActive(show);
    if (!show) return;
    const Ref<Node> dot = Resources::Template("UI/Controls/RedDot")->Clone(host);
    dot->name = "Dot";
    Box::Of(*dot).SetPivot({0.5f, 0.5f});
    dot->SetLocalPosition(offset);
    dot->SetLocalScale(scale);
}
