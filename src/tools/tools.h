#pragma once

#include <string>

namespace Tools {

/// From now on the template "Tools/" + `name` is added to its scene at every load, ahead of the
/// scene's own objects. The template's tag names that scene, and "name@Scene" another. Also turns
/// on the gizmo pass and the log's notes, through which tools work and answer. Throws a line for
/// the developer when there is no such tool or scene.
void Install(const std::string& name);

}  // namespace Tools
