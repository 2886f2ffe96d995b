#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/storage/files.h"
#include "platform/system/process_records.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class SaveOnDisk : public testing::Test {
protected:
    SaveOnDisk() {
        std::string name = fs::temp_directory_path() / "aviarel-save-XXXXXX";
        folder = mkdtemp(name.data());
    }

    ~SaveOnDisk() override {
        Close();
        fs::remove_all(folder);
    }

    /// Starts an earlier launch: a process of its own that plays and then quits cleanly.
    pid_t Launch(const std::function<void()>& play) const {
        const pid_t child = fork();
        if (child == 0) {
            Open({folder});
            play();
            Close();
            _exit(HasFailure());
        }
        return child;
    }

    void Play(const std::function<void()>& play) const {
        int status = -1;
        waitpid(Launch(play), &status, 0);
        ASSERT_EQ(status, 0);
    }

    void Damage() const { std::ofstream(folder / "save.db") << "not a save"; }

    fs::path folder;
};

}  // namespace

TEST_F(SaveOnDisk, ValuesComeBackWithTheirTypes) {
    Play([] {
        Preferences::SetInt("wiped", 1);
        Pause();
        Preferences::DeleteAll();
        Preferences::SetInt("gold", -5);
        Preferences::SetFloat("volume", 1);
        Preferences::SetString("Gold", "12");
        Preferences::SetString("empty", "");
        Preferences::SetInt("deleted", 1);
        EndFrame();
        Preferences::DeleteKey("deleted");
    });
    Open({folder});
    const std::map<std::string, Preferences::Value> expected = {
        {"gold", -5}, {"volume", 1.f}, {"Gold", "12"}, {"empty", ""}};
    EXPECT_EQ(Preferences::All(), expected);
    EXPECT_EQ(Preferences::GetInt("Gold", 7), 7);
    EXPECT_FALSE(TakeNotice());
    EXPECT_TRUE(ProcessRecords::Exits().empty());
}

TEST_F(SaveOnDisk, AKillLeavesAWholeFrameAndAnExitRecord) {
    const pid_t game = Launch([] {
        ProcessRecords::SetStateSummary("shopping");
        for (int frame = 1;; ++frame) {
            Preferences::SetInt("paid", frame);
            if (frame % 5 == 0) {
                Preferences::Save();
            }
            Preferences::SetInt("received", frame);
            EndFrame();
            if (frame == 20) {
                Files::Write("under way", "");
            }
        }
    });
    while (!fs::exists(folder / "under way")) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_THROW(Open({folder}), std::runtime_error) << "a second copy";
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Open({folder});
    EXPECT_GE(Preferences::GetInt("paid"), 20);
    EXPECT_EQ(Preferences::GetInt("paid"), Preferences::GetInt("received"));
    ASSERT_EQ(ProcessRecords::Exits().size(), 1u);
    EXPECT_EQ(ProcessRecords::Exits()[0].summary, "shopping");
}

TEST_F(SaveOnDisk, ADamagedSaveIsMovedAsideForTheLastGoodCopy) {
    Play([] { Preferences::SetInt("gold", 1); });
    Damage();
    Play([] {
        EXPECT_EQ(TakeNotice(), Notice::SaveLost);
        Preferences::SetInt("gold", 2);
    });
    Play([] { Preferences::SetInt("gold", 3); });
    Damage();
    Play([] { EXPECT_EQ(TakeNotice(), Notice::SaveRestored); });

    Open({folder});
    EXPECT_FALSE(TakeNotice());
    EXPECT_EQ(Preferences::GetInt("gold"), 2);
    EXPECT_EQ(Files::Read("save.damaged-1.db"), "not a save");
    EXPECT_EQ(Files::Read("save.damaged-2.db"), "not a save");
}

TEST_F(SaveOnDisk, AFullDiskIsToldOnceAndSavedToLater) {
    Play([] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        for (const char* key : {"first", "second"}) {
            Preferences::SetInt(key, 1);
            Pause();
        }
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(TakeNotice(), Notice::CannotSave);
        EXPECT_FALSE(TakeNotice());
    });
    Open({folder});
    EXPECT_EQ(Preferences::GetInt("first") + Preferences::GetInt("second"), 2);
}

TEST_F(SaveOnDisk, TheLogsGiveWayToTheSaveOnAFullDisk) {
    constexpr int diskBytes = 300 * 1024;
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, fmt::format("size={}", diskBytes).c_str()) !=
        0) {
        GTEST_SKIP() << "a small disk needs the right to mount one";
    }
    struct Unmount {
        const fs::path& folder;
        ~Unmount() { umount2(folder.c_str(), MNT_DETACH); }
    } unmount{folder};
    Play([this] {
        Preferences::SetInt("first", 1);
        Pause();
        for (int line = 0; line < 64; ++line)
            Files::AppendLine("events.jsonl", std::string(999, 'x'));
        // Whatever else takes the rest of the disk.
        std::ofstream(folder / "other") << std::string(diskBytes, 'y');
        for (int value = 0; value < 30; ++value) {
            Preferences::SetString(fmt::format("progress {}", value), std::string(1000, 'z'));
            Pause();
        }
        EXPECT_FALSE(TakeNotice());
        EXPECT_FALSE(fs::exists(folder / "events.jsonl"));
    });
    Open({folder});
    EXPECT_EQ(Preferences::GetString("progress 29").size(), 1000u);
}

TEST(DataFolder, WithoutHomeIsTheUsersOwn) {
    const char* home = std::getenv("HOME");
    const std::string kept = home ? home : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const fs::path folder = DefaultDataFolder();
    if (home) setenv("HOME", kept.c_str(), 1);
    EXPECT_EQ(folder, fs::path(getpwuid(getuid())->pw_dir) / ".local/share/aviarel2");
}
