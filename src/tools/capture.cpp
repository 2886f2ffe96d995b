#include <filesystem>

#include "engine/behaviour.h"
#include "engine/core/format.h"
#include "engine/render/renderer.h"

/// Records the screen as numbered pictures, for a video. The game waits for each, so the recording
/// keeps its rate however slow that is.
class Capture : public Component {
public:
    void Describe(Fields& fields) override {
        fields("folder", folder)("frameRate", frameRate)("sizeMultiplier", sizeMultiplier);
    }

    void Start() override { Run(IERecord(MakeNewFolder())); }

private:
    std::string MakeNewFolder() const {
        std::string realFolder = folder;
        for (int count = 1; std::filesystem::exists(realFolder); ++count) {
            realFolder = folder + std::to_string(count);
        }
        std::filesystem::create_directories(realFolder);
        return realFolder;
    }

    // The game's own rate is fixed, so a lower one leaves frames out.
    Routine IERecord(std::string realFolder) const {
        for (int due = Time::framesPerSecond;; due += frameRate) {
            co_await EndOfFrame();
            if (due < Time::framesPerSecond) continue;
            due %= Time::framesPerSecond;
            Renderer::Capture(std::max(sizeMultiplier, 1))
                .SavePng(Format("{0}/shot {1:D04}.png", realFolder, Time::Frame()));
        }
    }

    std::string folder = "ScreenshotMovieOutput";
    int frameRate = 25;
    int sizeMultiplier = 1;
};

REGISTER_COMPONENT(Capture);
