/*
 * Checks that saved values outlive quits, kills, damaged files and full disks. Tests fork earlier
 * launches through Play or Launch, spoil the files between them, and then look at the values, the
 * notice and the files that are left. A child tells the parent how it fared through its exit
 * status alone. An open save keeps a second process out, so the parent opens the folder after its
 * launches have ended, except where that refusal is itself under test.
 */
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
#include "platform/storage/sqlite.h"
#include "platform/system/process_records.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A temporary folder for each test, with launches that share nothing but the files in it. Children
// leave through _exit or are killed, so the destructor that removes the folder runs in the parent
// alone.
class SaveOnDisk : public testing::Test {
protected:
    SaveOnDisk() {
        // The call to mkdtemp replaces the six X in place, so it needs a writable string.
        std::string name = fs::temp_directory_path() / "aviarel-save-XXXXXX";
        folder = mkdtemp(name.data());
    }

    ~SaveOnDisk() override {
        // The save is closed before its folder goes. This also runs after tests that opened
        // nothing in the parent, so Close has to cope with that.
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
            // Returning would carry on with the parent's test in the child and finally delete the
            // folder. The status is 0 if no expectation failed and 1 otherwise. A failure that the
            // parent had before the fork counts too, because the child inherits it.
            _exit(HasFailure());
        }
        return child;
    }

    // Waits for the launch to end. Death by a signal also gives a status other than 0, so a crash
    // fails the test just as a failed expectation does.
    void Play(const std::function<void()>& play) const {
        int status = -1;
        waitpid(Launch(play), &status, 0);
        ASSERT_EQ(status, 0);
    }

    /// An empty folder, for the next case of a table.
    void StartOver() const {
        fs::remove_all(folder);
        fs::create_directory(folder);
    }

    // Opening the stream truncates the file, so nothing of the database is left, not even its
    // header.
    void Damage(const char* name = "save.db") const {
        std::ofstream(folder / name) << "not a save";
    }

    /// Changes a key in its index entry, so that its row is missing from the index, and counts a
    /// change in the header as any writer would, so that an open connection reads the file again.
    /// A copy carries such damage along.
    void DamageTheIndex(const std::string& key) const {
        // These follow the SQLite file format: a leaf page of an index starts with 0x0A, the first
        // page has the 100-byte file header before its own, and the change counter is big-endian
        // in bytes 24 to 27.
        constexpr char indexLeaf = 0x0A;
        constexpr std::size_t firstPageHeader = 100;
        constexpr std::size_t changeCounterLowByte = 27;
        const fs::path save = folder / "save.db";
        const auto pageSize = static_cast<std::size_t>(
            std::get<int>(Sqlite(save).Run("PRAGMA page_size").at(0).at(0)));
        // Files takes names within the opened folder, so the calling process must have it open.
        std::string bytes = *Files::Read("save.db");
        std::size_t at = bytes.find(key);
        for (; at != std::string::npos; at = bytes.find(key, at + 1)) {
            // The key stands in its table row as well as in the index, so each match is judged by
            // the type of its page. With pages of 4096 bytes, a match at 9000 gives 9000 / 4096 *
            // 4096 = 8192, where that page starts.
            const std::size_t page = at / pageSize * pageSize;
            if (bytes[page + (page == 0 ? firstPageHeader : 0)] == indexLeaf) break;
        }
        ASSERT_NE(at, std::string::npos) << key << " is in no index";
        // Flipping the lowest bit keeps the length, so the page layout stays intact: "gold"
        // becomes "gole" in the index while the row still says "gold".
        bytes[at + key.size() - 1] ^= 1;
        ++bytes[changeCounterLowByte];
        // This rewrites the same file instead of putting a new one in its place, so a connection
        // that is already open sees the change.
        std::ofstream(save, std::ios::binary) << bytes;
    }

    /// As one file of the save holds it on disk.
    Preferences::Value Gold(const char* file) const {
        // A connection of its own reads the file itself, whatever Preferences holds in memory. A
        // missing row makes at throw, which fails the test.
        Sqlite save(folder / file);
        return save.Run("SELECT value FROM preferences WHERE key = 'gold'").at(0).at(0);
    }

    fs::path folder;
};

/// Ends as a kill would, without the quit's save and copy, once a value written after the last
/// copy is on disk.
[[noreturn]] void WriteAndVanish() {
    // Callers have 2 in the good copy by now, so a restore that yields 3 would show a copy taken
    // too late.
    Preferences::SetInt("gold", 3);
    Preferences::Save();
    EndFrame();
    _exit(testing::Test::HasFailure());
}

/// Makes every write that the process tries fail, as on a full disk.
class FullDisk {
public:
    FullDisk() {
        // A write beyond the limit raises SIGXFSZ, which kills the process by default. Ignoring it
        // first turns the write into an ordinary error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard one stays, because an unprivileged process
        // could not raise it again in the destructor.
        const rlimit full{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }
    // A copy would lift the limit as soon as it was destroyed, while the first object was still in
    // use.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit usual{};
};

}  // namespace

TEST_F(SaveOnDisk, ValuesComeBackWithTheirTypes) {
    Play([] {
        // Pause comes between setting and wiping, so the wipe has to undo a value already handed
        // over for saving, not just one in memory.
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
    // The keys "gold" and "Gold" differ by case alone and must stay apart. The comparison covers
    // types as well: 1.f must not come back as the int 1.
    const std::map<std::string, Preferences::Value> expected = {
        {"gold", -5}, {"volume", 1.f}, {"Gold", "12"}, {"empty", ""}};
    EXPECT_EQ(Preferences::All(), expected);
    // The string "12" is not parsed as a number, so the default comes back.
    EXPECT_EQ(Preferences::GetInt("Gold", 7), 7);
    EXPECT_FALSE(TakeNotice());
    EXPECT_TRUE(ProcessRecords::Exits().empty());
}

TEST_F(SaveOnDisk, AKillLeavesAWholeFrameAndAnExitRecord) {
    const pid_t game = Launch([] {
        ProcessRecords::SetStateSummary("shopping");
        for (int frame = 1;; ++frame) {
            Preferences::SetInt("paid", frame);
            // Every fifth frame asks for a save between the two halves of a purchase. Were it
            // written at once, a kill before EndFrame would leave "paid" one ahead of "received".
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
    // The marker is written after the end of frame 20, so "paid" must be at least 20 afterwards,
    // wherever in the endless loop the kill lands.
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
    // With both files damaged nothing can be restored, and the launch starts afresh with 2. The
    // next one quits with 3 in the copy, so the second damage to the save costs nothing.
    Damage();
    Damage("save.good.db");
    Play([] {
        EXPECT_EQ(TakeNotice(), Notice::SaveLost);
        Preferences::SetInt("gold", 2);
    });
    Play([] { Preferences::SetInt("gold", 3); });
    Damage();
    Play([] { EXPECT_EQ(TakeNotice(), Notice::SaveRestored); });

    Open({folder});
    EXPECT_FALSE(TakeNotice());
    EXPECT_EQ(Preferences::GetInt("gold"), 3);
    // The numbers count up, so a later loss does not overwrite what was kept from an earlier one.
    EXPECT_EQ(Files::Read("save.damaged-1.db"), "not a save");
    EXPECT_EQ(Files::Read("save.damaged-2.db"), "not a save");
}

TEST_F(SaveOnDisk, AnEmptyOrMissingSaveIsRestoredWithNoFileSaidToBeKept) {
    const std::map<std::string, std::function<void(const fs::path&)>> losses = {
        {"emptied", [](const fs::path& save) { fs::resize_file(save, 0); }},
        {"deleted", [](const fs::path& save) { fs::remove(save); }},
    };
    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        StartOver();
        Play([] { Preferences::SetInt("gold", 1); });
        lose(folder / "save.db");
        Play([] {
            EXPECT_EQ(TakeNotice(), Notice::EmptySaveRestored);
            EXPECT_EQ(Preferences::GetInt("gold"), 1);
        });
        // An empty or missing file holds nothing worth keeping, so none is moved aside.
        EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
    }
}

TEST_F(SaveOnDisk, TheGoodCopyIsTakenAtARunsEndAPauseAndTheQuit) {
    // Each writes 2, keeps a copy of it and ends.
    const std::map<std::string, std::function<void()>> endings = {
        {"a run's end, then a kill",
         [] {
             Preferences::KeepGoodCopy();
             EndFrame();
             Preferences::Save();
             EndFrame();
             WriteAndVanish();
         }},
        {"a pause, then a kill",
         [] {
             Pause();
             WriteAndVanish();
         }},
        {"the quit", [] {}},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        StartOver();
        // This leaves 1 in the copy. After the damage, 1 would mean that the ending took no copy,
        // 3 that it took one too late, and 2 is right.
        Play([] { Preferences::SetInt("gold", 1); });
        Play([&end] {
            Preferences::SetInt("gold", 2);
            end();
        });
        Damage();
        Play([] {
            EXPECT_EQ(TakeNotice(), Notice::SaveRestored);
            EXPECT_EQ(Preferences::GetInt("gold"), 2);
        });
    }
}

TEST_F(SaveOnDisk, WaitingForTheSaveLeavesOnDiskAllThatTheFramesHandedOverAndNoMore) {
    struct Frame {
        std::function<void()> asks;
        int copied;  // the gold in the good copy then
    };
    // Each writes 2, asks for what it asks, waits for the save and ends as a kill would.
    const std::map<std::string, Frame> frames = {
        {"a frame that asks for a good copy", {Preferences::KeepGoodCopy, 2}},
        {"a frame that asks for none", {[] {}, 1}},
    };
    for (const auto& [name, frame] : frames) {
        SCOPED_TRACE(name);
        StartOver();
        Play([] { Preferences::SetInt("gold", 1); });
        Play([&frame] {
            WaitForSave();  // for the copy that the launch takes of the save it found
            Preferences::SetInt("gold", 2);
            frame.asks();
            EndFrame();
            WaitForSave();
            // Leaving without Close matters here, since the quit takes a copy too and would put 2
            // in both cases.
            _exit(testing::Test::HasFailure());
        });
        EXPECT_EQ(Gold("save.db"), Preferences::Value(2));
        EXPECT_EQ(Gold("save.good.db"), Preferences::Value(frame.copied));
    }
}

TEST_F(SaveOnDisk, ACopyThatFailsItsCheckOrFindsNoRoomLeavesTheLastGoodOne) {
    const std::map<std::string, std::function<void()>> refusedCopies = {
        {"of a damaged index",
         [this] {
             DamageTheIndex("gold");
             Pause();
         }},
        {"on a full disk",
         [] {
             const FullDisk full;
             Pause();
         }},
    };
    for (const auto& [name, refusedCopy] : refusedCopies) {
        SCOPED_TRACE(name);
        StartOver();
        Play([] { Preferences::SetInt("gold", 1); });
        Play([this, &refusedCopy] {
            Preferences::SetInt("gold", 2);
            // This pause puts 2 in the good copy. The next one must fail without replacing it or
            // leaving its half-made file behind.
            Pause();
            refusedCopy();
            EXPECT_FALSE(fs::exists(folder / "save.good.new"));
            // A normal quit would try another copy and blur what the refused one left.
            _exit(HasFailure());
        });
        Damage();
        Play([] {
            EXPECT_EQ(TakeNotice(), Notice::SaveRestored);
            EXPECT_EQ(Preferences::GetInt("gold"), 2);
        });
    }
}

TEST_F(SaveOnDisk, AFullDiskIsToldOnceAndSavedToLater) {
    Play([] {
        {
            const FullDisk full;
            for (const char* key : {"first", "second"}) {
                Preferences::SetInt(key, 1);
                Pause();
            }
        }
        // Two failed saves give one notice. The limit is lifted by now, so the quit can still
        // write both keys, and 1 + 1 makes 2.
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
    // Runs before the fixture's destructor, which could not remove a folder that is still a mount
    // point. The parent still has the save open then, so a plain unmount would find the disk busy,
    // and MNT_DETACH is needed.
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
        // About 30 KB of values must fit on a disk that is already full. The log's 64 lines of 999
        // characters are what can make room.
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
    // A copy is needed, because the pointer from getenv may not outlast unsetenv.
    const std::string kept = home ? home : "";
    unsetenv("HOME");
    unsetenv("XDG_DATA_HOME");
    const fs::path folder = DefaultDataFolder();
    if (home) setenv("HOME", kept.c_str(), 1);
    EXPECT_EQ(folder, fs::path(getpwuid(getuid())->pw_dir) / ".local/share/aviarel2");
}
