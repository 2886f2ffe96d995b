/*
 * Registers and describes the tint, root and world view, and multiplies a tint's two alphas: 0.5
 * and 0.5 give 0.25.
 */
#include "engine/render/drawable.h"

REGISTER_COMPONENT(Tint, DrawRoot, WorldView);

void Tint::Describe(Fields& fields) {
    fields("color", color)("alpha", alpha)("flash", flash)("grey", grey);
}

Shade Tint::GroupShade() const { return {color.WithAlpha(color.a * alpha), flash, grey}; }

void WorldView::Describe(Fields& fields) { fields("size", size)("lowestOrder", lowestOrder); }
