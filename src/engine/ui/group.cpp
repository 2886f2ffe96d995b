/*
 * Clips, world areas and tap settings for subtrees; Mask and WorldBox both take their rectangle
 * from the bounds of their node's box.
 */
#include "engine/ui/group.h"

#include "engine/ui/box.h"

REGISTER_COMPONENT(Group, Mask, WorldBox);

void Group::Describe(Fields& fields) {
    Tint::Describe(fields);
    fields("blocksTaps", blocksTaps)("interactable", interactable);
}

void Mask::Wake() { Box::Of(*node); }

std::optional<Rect> Mask::GroupClip() const { return Box::Of(*node).Bounds(); }

void WorldBox::Wake() { Box::Of(*node); }

Rect WorldBox::Area() const { return Box::Of(*node).Bounds(); }
