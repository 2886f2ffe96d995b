#pragma once

#include "engine/render/overlay.h"

namespace Oru {

/// The frame time in the top left corner and, on request, what the device should be able to draw.
/// A developer build carries one: F3 goes from hidden to the frame time to everything.
class FPSDisplay : public DeveloperTool {
public:
    struct Estimate {
        /// In millions of pixels a second.
        float need;
        int has;
        int level;  // 0 to 5
    };

    static Estimate EstimateFor(int shaderLevel, int processors, int graphicsMemoryMb);

    void Update() override;
    void DrawOverlay() override;

    bool display = true;
    bool dispOnlyFPS = true;

protected:
    /// "16.7 ms (60 fps)".
    std::string FrameTimeLine() const;

private:
    float deltaTime = 0;
    std::optional<double> lastFrameAt;
};

}  // namespace Oru
