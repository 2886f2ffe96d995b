#pragma once

#include <string>

#include "engine/behaviour.h"

class Painter;

/// A component with developer controls over the game, or with work to do in the gizmo pass.
class DeveloperTool : public Component {
public:
    DeveloperTool();
    ~DeveloperTool() override;

    /// Every frame while enabled, drawn or not: the only place for the calls of `Overlay`.
    virtual void DrawOverlay() {}
    /// Every frame while enabled and while gizmos are on. It may change the scene.
    virtual void DrawGizmos() {}
};

/// Immediate-mode controls for developers. Places are screen pixels from the top left.
namespace Overlay {

/// Text by itself, `size` pixels high.
void Text(Vec2 corner, const std::string& text, float size, Color color = {});

/// A panel that stacks the controls up to `EndBox`. `scale` enlarges its place and its contents.
void BeginBox(Vec2 corner, Vec2 size, float scale = 1);
void EndBox();
void Label(const std::string& text);
/// These answer true in the frame they are changed or pressed.
bool Slider(float& value, float least, float most);
bool Toggle(const std::string& text, bool& value);
bool Button(const std::string& text);

void SetGizmos(bool on);

/// For the engine: the tools' turn in a frame, and painting what they asked for in it.
void RunTools();
void Paint(Painter& painter);

}  // namespace Overlay
