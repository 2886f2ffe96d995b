/*
 * Hands each of a material's settings, with its name, to the `Fields` of its owner.
 */
#include "engine/render/material.h"

#include "engine/resources/fields.h"

void Material::Describe(Fields& fields) {
    fields("additive", additive)("flash", flash)("grey", grey)("shine", shine);
    fields("uvOffset", uvOffset)("uvTiling", uvTiling);
    fields("fill", fill)("segments", segments)("removedSegments", removedSegments);
}
