#pragma once

#include "engine/behaviour.h"

/// Does ahead of time what the first use of a pooled template, a short clip or a sprite would
/// otherwise do inside a frame of play: a little in each frame while the title waits, and the
/// rest behind the cover of each load, where a long frame goes unseen. Each frame's share is
/// counted in templates and pixels rather than measured, so a run takes the same frames on any
/// machine, drawn or not. Clips are decoded on a thread of their own.
namespace ScenePrewarm {

/// Starts decoding the clips, and reads the pool's templates a few a frame.
Routine IEReadAhead();
/// Names a template that the scene being loaded will show later, such as a stage's enemy. Outside
/// a load it does nothing.
void Expect(Ref<Node> tree);
/// After the new scene has started: places in the atlas what the scene and the expected templates
/// can draw, up to some three eighths of the atlas.
Routine IEWarm();

}  // namespace ScenePrewarm
