#pragma once

/// Turns the frame's fingers and wheel into calls on `PointerHandler`s.
namespace PointerRouter {

void Route();

}  // namespace PointerRouter
