/*
 * Saves captures as PNG and switches the drawing of stepped frames on or off.
 */
#include "drive/driver.h"
#include "engine/render/renderer.h"

DRIVER_COMMAND(shot) {
    Renderer::Capture(command.Has(1) ? command.Int(1) : 1).SavePng(command.Text(0));
}

DRIVER_COMMAND(draw) { drive::Drawing() = command.Switch(0) ? Renderer::Draw : nullptr; }
