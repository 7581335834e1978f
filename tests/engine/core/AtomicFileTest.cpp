/*
 * Exercises whole-file writes that go through a temporary file and a rename, using real files in a
 * fresh folder per test. A hook called just before the rename stands in for a killed process:
 * returning false abandons the write at that point. The tests then compare file contents, the
 * names left in the folder and the log lines. Because the hook is static state, a test that sets
 * it affects later writes until it is cleared.
 */
#include "engine/core/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using Engine::AtomicFile;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string rather
        // than a temporary's constant text.
        std::string pattern = (fs::temp_directory_path() / "kl-atomic-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        // Runs even after a fatal assertion ended the test early, so a hook left set cannot make
        // the next test's writes fail.
        AtomicFile::SetBeforeRenameHook({});
        fs::remove_all(folder_);
    }
    // Directory order is unspecified, hence the sort. Subfolders are listed by name but not
    // entered.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path folder_;
};

TEST_F(AtomicFileTest, WritesReadsAndReplacesWholeFiles) {
    fs::path file = folder_ / "AllModInfo";
    ASSERT_TRUE(AtomicFile::WriteAllText(file, "first version, rather long"));
    EXPECT_EQ(AtomicFile::ReadAllText(file), "first version, rather long");
    ASSERT_TRUE(AtomicFile::WriteAllText(file, "second"));
    EXPECT_EQ(AtomicFile::ReadAllText(file), "second");
    // An empty file reads as an empty string, which differs from the empty optional a missing file
    // gives.
    ASSERT_TRUE(AtomicFile::WriteAllText(file, ""));
    EXPECT_EQ(AtomicFile::ReadAllText(file), "");

    // Zeros in the middle and at the end would expose any step that treats the bytes as a
    // terminated string.
    std::vector<uint8_t> bytes = {0, 1, 2, 0, 255, 0};
    ASSERT_TRUE(AtomicFile::WriteAllBytes(folder_ / "blob", bytes));
    EXPECT_EQ(AtomicFile::ReadAllBytes(folder_ / "blob"), bytes);

    // Changing every 97th character makes lost or swapped stretches visible: index 0 becomes 'a',
    // and index 97 becomes 't', since 97 % 26 is 19.
    std::string big(300000, 'x');
    for (size_t i = 0; i < big.size(); i += 97) big[i] = static_cast<char>('a' + i % 26);
    ASSERT_TRUE(AtomicFile::WriteAllText(file, big));
    EXPECT_EQ(AtomicFile::ReadAllText(file), big);

    // The exact list also proves that no temporary file outlives a successful write.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"AllModInfo", "blob"}));
}

TEST_F(AtomicFileTest, CreatesMissingFoldersAndGivesOrdinaryFileModes) {
    // The umask belongs to the whole process, so it is put back before the first assertion that
    // could leave the test. With 022, the ordinary 0666 for new files becomes the 0644 expected
    // below.
    mode_t old = ::umask(022);
    fs::path file = folder_ / "user" / "42" / "AllModInfo";
    bool written = AtomicFile::WriteAllText(file, "{}");
    ::umask(old);
    ASSERT_TRUE(written);
    EXPECT_EQ(AtomicFile::ReadAllText(file), "{}");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0644));
}

// A kill between writing the temporary file and renaming it must leave the old file whole.
TEST_F(AtomicFileTest, AKillBeforeTheRenameLeavesTheOldFileIntact) {
    fs::path file = folder_ / "StoredSettings.json";
    ASSERT_TRUE(AtomicFile::WriteAllText(file, "{\"old\":1}"));

    std::string seenTemporary;
    AtomicFile::SetBeforeRenameHook([&](const fs::path& temporary, const fs::path& target) {
        // Both must share a folder, because a rename can replace a file in one step only within
        // one file system.
        EXPECT_EQ(temporary.parent_path(), target.parent_path());
        // The new text must already be complete in the temporary file when the hook runs;
        // otherwise the rename could publish half a file.
        seenTemporary = *AtomicFile::ReadAllText(temporary);
        return false;
    });
    EXPECT_FALSE(AtomicFile::WriteAllText(file, "{\"new\":2}"));
    EXPECT_EQ(seenTemporary, "{\"new\":2}");
    EXPECT_EQ(AtomicFile::ReadAllText(file), "{\"old\":1}");
    EXPECT_EQ(Entries().size(), 2u);  // the old file and the abandoned temporary one

    AtomicFile::SetBeforeRenameHook({});
    // The abandoned temporary file is still there and must not hinder the next write.
    ASSERT_TRUE(AtomicFile::WriteAllText(file, "{\"newer\":3}"));
    EXPECT_EQ(AtomicFile::ReadAllText(file), "{\"newer\":3}");
}

TEST_F(AtomicFileTest, AFailedWriteIsLoggedAndLeavesTheOldFile) {
    fs::path occupied = folder_ / "Archive";
    fs::create_directory(occupied);
    // The file inside the folder shows later that the failed write did not disturb its contents.
    std::ofstream(occupied / "keep") << "kept";
    fs::path plain = folder_ / "plain";
    ASSERT_TRUE(AtomicFile::WriteAllText(plain, "plain"));

    Engine::LogCapture log;
    EXPECT_FALSE(AtomicFile::WriteAllText(occupied, "text"));   // a folder stands in the way
    EXPECT_FALSE(AtomicFile::WriteAllText(plain / "child", "text"));  // a file is no folder
    EXPECT_EQ(log.Count("[AtomicFile] Write failed"), 2u);
    EXPECT_EQ(AtomicFile::ReadAllText(occupied / "keep"), "kept");
    EXPECT_EQ(AtomicFile::ReadAllText(plain), "plain");
    // Unlike a killed write, one that fails cleans up: no temporary file is left beside the two
    // entries.
    EXPECT_EQ(Entries(), (std::vector<std::string>{"Archive", "plain"}));
}

TEST_F(AtomicFileTest, AMissingFileReadsAsNothingWithoutALogLine) {
    Engine::LogCapture log;
    EXPECT_FALSE(AtomicFile::ReadAllText(folder_ / "none").has_value());
    EXPECT_FALSE(AtomicFile::ReadAllBytes(folder_ / "none").has_value());
    EXPECT_TRUE(log.Lines().empty());
    // A folder exists but cannot be read as a file, so this counts as a failure and is logged,
    // while the missing files above stay silent.
    EXPECT_FALSE(AtomicFile::ReadAllText(folder_).has_value());
    EXPECT_EQ(log.Count("[AtomicFile] Read failed"), 1u);
}

}  // namespace

namespace {

TEST_F(AtomicFileTest, TheTemporaryFilesOfKilledWritesAreRemovedAndNothingElse) {
    const fs::path file = folder_ / "AllModInfo";
    ASSERT_TRUE(AtomicFile::WriteAllText(file, "kept"));
    // Three writes killed before their rename, as a killed run leaves them.
    AtomicFile::SetBeforeRenameHook([](const fs::path&, const fs::path&) { return false; });
    // The three abandoned files need distinct names, or the count of entries below would fall
    // short.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(AtomicFile::WriteAllText(file, "never renamed"));
    AtomicFile::SetBeforeRenameHook({});
    // One of another run, and names that are no temporary file of this one.
    const std::vector<std::string> others{"AllModInfo_BackUp.tmp.12.0", "AllModInfo.tmp.x.1", "AllModInfo.tmp.12",
                                          "AllModInfo.tmp.12.3.old", "AllModInfo.unreadable", "Other.tmp.12.0"};
    // Has the form that is removed: the target's full name, .tmp. and two numbers. The names in
    // others each break it, by another base name, a letter for a number, a missing number or an
    // added ending.
    std::ofstream(folder_ / "AllModInfo.tmp.4242.17") << "stale";
    for (const std::string& name : others) std::ofstream(folder_ / name) << "other";
    // One target, three killed writes, one stale file and six others make 11 entries.
    ASSERT_EQ(Entries().size(), 1 + 3 + 1 + others.size());

    Engine::LogCapture log;
    // Three killed writes plus the stale file give 4, so files from other runs are removed as
    // well.
    EXPECT_EQ(AtomicFile::RemoveTemporaries(file), 4);
    EXPECT_TRUE(log.Contains("[AtomicFile] Removed 4 temporary files that killed writes of"));
    std::vector<std::string> left = others;
    left.push_back("AllModInfo");
    std::sort(left.begin(), left.end());
    EXPECT_EQ(Entries(), left);
    EXPECT_EQ(AtomicFile::ReadAllText(file), "kept");

    Engine::LogCapture quiet;
    EXPECT_EQ(AtomicFile::RemoveTemporaries(file), 0);
    // A folder that does not exist counts as nothing to remove, with no error and no log line.
    EXPECT_EQ(AtomicFile::RemoveTemporaries(folder_ / "missing" / "AllModInfo"), 0);
    EXPECT_TRUE(quiet.Lines().empty());
}

}  // namespace
