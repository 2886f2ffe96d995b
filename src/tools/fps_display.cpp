/*
 * Draws the smoothed frame time over the game and, if asked, the device's figures with an estimate
 * of the frame rates it can reach. Update measures every frame, even while nothing is shown, so
 * the average is ready when the display is switched on. The estimate multiplies values looked up
 * in the tier tables and compares the product with what the reference screen needs.
 */
#include "tools/fps_display.h"

#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "play/run/game_screen.h"

namespace Oru {
namespace {

constexpr int referenceWidth = GameScreen::Width;
constexpr int referenceHeight = GameScreen::Height;

struct Tier {
    int from;
    float value;
};

constexpr Tier fillRateByShaderLevel[] = {
    {0, 1000}, {10, 1300}, {20, 2000}, {30, 3000}, {50, 4000}};
constexpr Tier factorByProcessors[] = {{0, 1}, {4, 2}, {6, 3}, {8, 4}};
constexpr Tier factorByMemory[] = {{0, 0.5f}, {129, 1}, {512, 2}, {1024, 3}, {2048, 4}};
constexpr float frameRateByLevel[] = {60, 120, 240, 320, 360};

float ValueAt(std::span<const Tier> tiers, int figure) {
    // Finds the first tier that starts above the figure and steps back one: 6 processors stop at
    // the tier from 8 and get the 3 of the tier from 6. The tables must be in rising order and
    // start at 0, or there might be no tier to step back to.
    return std::ranges::upper_bound(tiers, std::max(figure, 0), {}, &Tier::from)[-1].value;
}

std::vector<std::string> DeviceLines() {
    // OpenGL ES 3 reports none of these: they are those of a plain desktop with shared memory.
    constexpr int shaderLevel = 35;
    constexpr int dotsPerInch = 96;
    const platform::DeviceInfo& device = platform::Device();
    const int graphicsMemoryMb = device.memoryMb;

    const auto [need, has, level] =
        FPSDisplay::EstimateFor(shaderLevel, device.processorCount, graphicsMemoryMb);
    return {
        Format("Shad: {0}", shaderLevel),
        Format("VRam: {0} --- DRam: {1}", graphicsMemoryMb, device.memoryMb),
        Format("Cpus: {0} --- DPI: {1}", device.processorCount, dotsPerInch),
        Format("Reso: {0} x {1} --- W:{2}H:{3}", Screen::Width(), Screen::Height(), referenceWidth,
               referenceHeight),
        Format("{0}x{1} need {2} has {3} = {4} level", referenceWidth, referenceHeight, need, has,
               level),
    };
}

}  // namespace

FPSDisplay::Estimate FPSDisplay::EstimateFor(int shaderLevel, int processors,
                                             int graphicsMemoryMb) {
    const float need = (referenceWidth * referenceHeight + 120000) * 6e-5f;
    // Shader level 35, 8 processors and 4096 MB give 3000 * 4 * 4 = 48000.
    const int has = static_cast<int>(ValueAt(fillRateByShaderLevel, shaderLevel) *
                                     ValueAt(factorByProcessors, processors) *
                                     ValueAt(factorByMemory, graphicsMemoryMb));
    const auto isMet = [&](float frameRate) { return need * frameRate < has; };
    // The level is the number of listed frame rates whose need stays below that figure, from 0 to
    // 5.
    return {need, has, static_cast<int>(std::ranges::count_if(frameRateByLevel, isMet))};
}

void FPSDisplay::Update() {
    constexpr float smoothing = 0.1f;
    const double now = platform::Clock::Monotonic();
    // The first frame has no earlier time to measure from, so the engine's own delta stands in.
    const double frameTime = now - std::exchange(lastFrameAt, now).value_or(now - Time::realDelta);
    // Moves a tenth of the way each frame: from 16 ms, one frame of 36 ms brings the average to 18
    // ms.
    deltaTime = Lerp(deltaTime, static_cast<float>(frameTime), smoothing);

    if (!Input::WasPressed(Key::F3)) return;
    const bool wasShown = display;
    // F3 goes from hidden to the frame time alone, then to all lines, then back to hidden. This
    // reads dispOnlyFPS before the next line overwrites it, so the two must keep their order.
    display = !wasShown || dispOnlyFPS;
    dispOnlyFPS = !wasShown;
}

std::string FPSDisplay::FrameTimeLine() const {
    return Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime);
}

void FPSDisplay::DrawOverlay() {
    if (!display) return;
    std::vector<std::string> lines = dispOnlyFPS ? std::vector<std::string>() : DeviceLines();
    lines.insert(lines.begin(), FrameTimeLine());

    // Two percent of the height, rounded down: 1080 gives 21.
    const int lineHeight = Screen::Height() * 2 / 100;  // whole pixels
    for (int line = 0; line < std::ssize(lines); ++line) {
        Overlay::Text({0, static_cast<float>(line * lineHeight)}, lines[line], lineHeight,
                      Colors::green);
    }
}

}  // namespace Oru
