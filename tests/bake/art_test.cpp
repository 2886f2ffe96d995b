/*
 * Runs the baker program on SVG files in a temporary folder and reads back either its index or its
 * complaints, to check that edits to included files are noticed and that faults are located.
 */
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>

#include "engine/core/data_folder.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

class ArtBakerTest : public testing::Test {
protected:
    ArtBakerTest() { fs::create_directories(folder / "art/ships"); }
    ~ArtBakerTest() override { fs::remove_all(folder); }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(folder / "art" / file) << text;
    }

    /// The index, or what the baker had to complain of.
    std::string Bake() const {
        // The cache is pointed into the test folder, so a test starts without earlier results,
        // while two bakes within one test share it.
        const std::string command =
            fmt::format("cd '{0}' && XDG_CACHE_HOME='{0}' '{1}' bake art out 2> errors",
                        folder.string(), (DataFolder().parent_path() / "aviarel-art").string());
        const bool baked = std::system(command.c_str()) == 0;
        std::ostringstream text;
        text << std::ifstream(folder / (baked ? "out/index" : "errors")).rdbuf();
        return text.str();
    }

    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path folder = fs::temp_directory_path() / fmt::format("aviarel-art-{}", getpid());
};

TEST_F(ArtBakerTest, AChangedIncludeIsBakedAgain) {
    Write("ships/one.svg",
          R"(<svg><xi:include href="shared.svg"/><g id="hull"><use href="#part"/></g></svg>)");
    Write("shared.svg", R"(<svg><rect id="part" width="10" height="10"/></svg>)");
    EXPECT_THAT(Bake(), HasSubstr("-1 -1 12 12 0 0 0 0 ships/one/hull\n"));

    // Only the included file changes; one.svg keeps its text, so a check on that alone would leave
    // the old width of 12 in the index.
    Write("shared.svg", R"(<svg><rect id="part" width="30" height="10"/></svg>)");
    EXPECT_THAT(Bake(), HasSubstr("-1 -1 32 12 0 0 0 0 ships/one/hull\n"));
}

TEST_F(ArtBakerTest, AFaultNamesItsFileAndLine) {
    for (const std::string fault :
         {"<g></p>", R"(<xi:include href="absent.svg"/>)", R"(<g id="a"><use href="#b"/></g>)",
          R"(<g id="a" data-slice="1 2 3"/>)", R"(<g id="empty"/>)"}) {
        Write("ships/bad.svg", "<svg>\n" + fault + "\n</svg>");
        EXPECT_THAT(Bake(), HasSubstr("ships/bad.svg:2: ")) << fault;
    }
}

}  // namespace
