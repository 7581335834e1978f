/*
 * Tests the settings store: typed values in memory, saved as one JSON file in a folder. Each test
 * gets a temporary folder of its own, and a second StoredSettings built on the same folder stands
 * in for the next run of the program. Failure cases work through AtomicFile, whose hook can stop a
 * write before the rename and whose kept copies hold earlier unreadable files. The hook, the
 * locale and the shared store are process-wide, so they are put back after use.
 */
#include "engine/core/StoredSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;
using Engine::AtomicFile;
using Engine::StoredSettings;

class StoredSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kl-settings-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so it needs a writable buffer that
        // is still alive when the result is copied into folder_.
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override {
        // The hook is static and would otherwise carry over into the next test.
        AtomicFile::SetBeforeRenameHook({});
        fs::remove_all(folder_);
    }
    // A file that can't be read gives an empty string.
    std::string FileText() const { return AtomicFile::ReadAllText(folder_ / StoredSettings::FileName).value_or(""); }
    fs::path folder_;
};

TEST_F(StoredSettingsTest, TypedValuesWithDefaults) {
    StoredSettings store(folder_);
    EXPECT_EQ(store.GetInt("Missing", 7), 7);
    EXPECT_EQ(store.GetFloat("Missing", 0.25f), 0.25f);
    EXPECT_EQ(store.GetString("Missing", "none"), "none");
    EXPECT_TRUE(store.GetBool("Missing", true));

    store.SetInt("Level", 12);
    store.SetFloat("MusicVol", 0.75f);
    store.SetString("Name", "红心 Ace");
    store.SetBool("Vibrate", true);
    EXPECT_EQ(store.GetInt("Level"), 12);
    EXPECT_EQ(store.GetFloat("MusicVol"), 0.75f);
    EXPECT_EQ(store.GetString("Name"), "红心 Ace");
    EXPECT_TRUE(store.GetBool("Vibrate"));

    // Another type than was stored reads as the default.
    EXPECT_EQ(store.GetInt("MusicVol", -1), -1);
    EXPECT_EQ(store.GetString("Level", "x"), "x");
    EXPECT_FALSE(store.GetBool("Level", false));
    EXPECT_EQ(store.GetFloat("Level"), 12.0f);

    store.SetInt("Level", 13);
    EXPECT_EQ(store.GetInt("Level"), 13);
    EXPECT_TRUE(store.HasKey("Level"));
    store.DeleteKey("Level");
    EXPECT_FALSE(store.HasKey("Level"));
    EXPECT_EQ(store.GetInt("Level", 1), 1);
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Name"));
}

TEST_F(StoredSettingsTest, SaveKeepsOneJsonFileThatTheNextRunReads) {
    {
        StoredSettings store(folder_);
        store.SetInt("Level", -12);
        store.SetFloat("SoundVol", 0.1f);
        store.SetString("Name", "Ann \"the\" Player");
        store.SetBool("Mute", false);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(fs::directory_iterator(folder_)->path().filename(), StoredSettings::FileName);
    StoredSettings again(folder_);
    EXPECT_EQ(again.GetInt("Level"), -12);
    EXPECT_EQ(again.GetFloat("SoundVol"), 0.1f);
    EXPECT_EQ(again.GetString("Name"), "Ann \"the\" Player");
    // The default is the opposite of the stored value, so false can only have come from the file.
    EXPECT_FALSE(again.GetBool("Mute", true));
    EXPECT_TRUE(again.HasKey("Mute"));

    // A deletion has to be saved like any other change before a new store sees it.
    again.DeleteKey("Level");
    ASSERT_TRUE(again.Save());
    EXPECT_FALSE(StoredSettings(folder_).HasKey("Level"));
}

TEST_F(StoredSettingsTest, NothingChangedWritesNothing) {
    StoredSettings store(folder_);
    // With nothing to write, Save counts as a success and doesn't even create the file.
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(folder_ / StoredSettings::FileName));
    // Deleting a key that isn't there is no change either.
    store.DeleteKey("Never");
    EXPECT_TRUE(store.Save());
    EXPECT_FALSE(fs::exists(folder_ / StoredSettings::FileName));
}

// A comma-decimal locale for the C library (compiled on the spot when the system has none
// installed) and one for C++ streams, to catch number text that follows the locale.
class CommaLocale {
public:
    CommaLocale() {
        struct Comma : std::numpunct<char> {
            char do_decimal_point() const override { return ','; }
            char do_thousands_sep() const override { return '.'; }
            // Groups of three digits, so a stream would write 1234567 as 1.234.567.
            std::string do_grouping() const override { return "\3"; }
        };
        // The locale takes ownership of the facet and deletes it. The combined locale has no name,
        // so the C library has to be switched by a separate setlocale call.
        std::locale::global(std::locale(std::locale::classic(), new Comma));
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            // The process id keeps test processes that run side by side out of each other's
            // folder.
            dir_ = fs::temp_directory_path() / ("kl-locale-" + std::to_string(::getpid()));
            fs::create_directories(dir_);
            std::string build = "localedef -i de_DE -f UTF-8 " + (dir_ / "de_DE.UTF-8").string() + " >/dev/null 2>&1";
            // The exit status doesn't matter, because the snprintf below shows whether the locale
            // took effect.
            [[maybe_unused]] int ignored = std::system(build.c_str());
            // LOCPATH makes the C library look in the folder just built, so it must be set before
            // the second setlocale.
            setenv("LOCPATH", dir_.c_str(), 1);
            std::setlocale(LC_ALL, "de_DE.UTF-8");
        }
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        cLibraryUsesComma_ = std::string(text) == "0,5";
    }
    ~CommaLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
        unsetenv("LOCPATH");
        // Set only when a locale was compiled here, so an installed one leaves nothing to delete.
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    bool CLibraryUsesComma() const { return cLibraryUsesComma_; }

private:
    fs::path dir_;
    bool cLibraryUsesComma_ = false;
};

TEST_F(StoredSettingsTest, NumbersUseAPointAndNoGroupingInEveryLocale) {
    // Comes first so that both the save and the later load run under the comma locale.
    CommaLocale locale;
    if (!locale.CLibraryUsesComma()) std::printf("note: no comma locale for the C library; C++ streams only\n");
    {
        StoredSettings store(folder_);
        store.SetFloat("MusicVol", 0.5f);
        store.SetFloat("Big", 1234.5f);
        store.SetInt("Coins", 1234567);
        ASSERT_TRUE(store.Save());
    }
    std::string text = FileText();
    EXPECT_NE(text.find("0.5"), std::string::npos) << text;
    EXPECT_NE(text.find("1234.5"), std::string::npos) << text;
    EXPECT_NE(text.find("1234567"), std::string::npos) << text;
    EXPECT_EQ(text.find("0,5"), std::string::npos) << text;
    // Grouping would put this text into the file for either large number: 1.234,5 or 1.234.567.
    EXPECT_EQ(text.find("1.234"), std::string::npos) << text;

    StoredSettings again(folder_);
    EXPECT_EQ(again.GetFloat("MusicVol"), 0.5f);
    EXPECT_EQ(again.GetFloat("Big"), 1234.5f);
    EXPECT_EQ(again.GetInt("Coins"), 1234567);
}

TEST_F(StoredSettingsTest, AKillDuringTheWriteLeavesTheLastSavedSettings) {
    StoredSettings store(folder_);
    store.SetInt("Level", 1);
    ASSERT_TRUE(store.Save());
    std::string saved = FileText();

    store.SetInt("Level", 2);
    // Returning false stops the write just before the new file would replace the old one, as a
    // kill at that moment would.
    AtomicFile::SetBeforeRenameHook([](const fs::path&, const fs::path&) { return false; });
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(FileText(), saved);
    EXPECT_EQ(StoredSettings(folder_).GetInt("Level"), 1);

    AtomicFile::SetBeforeRenameHook({});
    // The failed save left the change pending; had the store taken it as written, this call would
    // have nothing to save and the file would stay at 1.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(StoredSettings(folder_).GetInt("Level"), 2);
}

TEST_F(StoredSettingsTest, AFileThatDoesNotParseIsLoggedAndStartsEmpty) {
    // Cut off in the middle of an object. The Level that can be made out isn't taken over either:
    // the store starts with no keys.
    ASSERT_TRUE(AtomicFile::WriteAllText(folder_ / StoredSettings::FileName, "{\"Level\": 3,"));
    Engine::LogCapture log;
    StoredSettings store(folder_);
    EXPECT_EQ(log.Count("[StoredSettings] Not a settings file"), 1u);
    EXPECT_FALSE(store.HasKey("Level"));
    store.SetInt("Level", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(StoredSettings(folder_).GetInt("Level"), 4);

    // Valid JSON, but an array rather than an object, so it is refused with the same message.
    ASSERT_TRUE(AtomicFile::WriteAllText(folder_ / StoredSettings::FileName, "[1,2]"));
    StoredSettings fromArray(folder_);
    EXPECT_EQ(log.Count("[StoredSettings] Not a settings file"), 2u);
}

// Whatever was in an unreadable settings file may still be wanted: each is kept before the first
// save over it, the last few of them, the newest last.
TEST_F(StoredSettingsTest, AnUnreadableFileIsKeptAsideBeforeItIsSavedOver) {
    const std::filesystem::path file = folder_ / StoredSettings::FileName;
    // Two runs past the limit, so that the oldest copies have to be dropped.
    const int runs = StoredSettings::MaxAsideCopies + 2;
    for (int run = 1; run <= runs; ++run) {
        const std::string garbage = "garbage of run " + std::to_string(run);
        ASSERT_TRUE(AtomicFile::WriteAllText(file, garbage));
        // Loads the garbage but leaves it in place; the copy is made by the first save.
        StoredSettings store(folder_);
        EXPECT_TRUE(AtomicFile::KeptCopies(file, StoredSettings::AsideSuffix, StoredSettings::MaxAsideCopies).size() ==
                    static_cast<size_t>(std::min(run - 1, StoredSettings::MaxAsideCopies)))
            << "nothing is kept before a save, run " << run;
        store.SetInt("Level", run);
        ASSERT_TRUE(store.Save());
        // Saved once: the next save has nothing more to keep.
        store.SetInt("Level", run + 100);
        ASSERT_TRUE(store.Save());
        const auto kept = AtomicFile::KeptCopies(file, StoredSettings::AsideSuffix, StoredSettings::MaxAsideCopies);
        ASSERT_EQ(kept.size(), static_cast<size_t>(std::min(run, StoredSettings::MaxAsideCopies))) << run;
        EXPECT_EQ(AtomicFile::ReadAllText(kept.back()), garbage);
        // The oldest copy still kept. With a limit of 3, run 5 would keep runs 3 to 5, as 5 - 3 +
        // 1 = 3; the max covers early runs, when nothing has been dropped yet.
        EXPECT_EQ(AtomicFile::ReadAllText(kept.front()),
                  "garbage of run " + std::to_string(std::max(1, run - StoredSettings::MaxAsideCopies + 1)));
    }
    // A readable file keeps nothing.
    StoredSettings sound(folder_);
    sound.SetInt("Level", 1);
    ASSERT_TRUE(sound.Save());
    EXPECT_EQ(AtomicFile::ReadAllText(
                  AtomicFile::KeptCopies(file, StoredSettings::AsideSuffix, StoredSettings::MaxAsideCopies).back()),
              "garbage of run " + std::to_string(runs));
}

TEST_F(StoredSettingsTest, TheSharedStoreWritesOnlyOnceItHasAFolder) {
    Engine::LogCapture log;
    // Relies on the shared store having no folder yet when the test begins. Values can be set
    // without one, but saving fails, and the second failure isn't logged again.
    StoredSettings::Shared().SetInt("Early", 1);
    EXPECT_FALSE(StoredSettings::Shared().Save());
    EXPECT_FALSE(StoredSettings::Shared().Save());
    EXPECT_EQ(log.Count("[StoredSettings] No data folder yet"), 1u);

    StoredSettings::Setup(folder_);
    StoredSettings::Shared().SetInt("Late", 2);
    EXPECT_TRUE(StoredSettings::Shared().Save());
    EXPECT_EQ(StoredSettings(folder_).GetInt("Late"), 2);
    EXPECT_EQ(StoredSettings::Shared().FilePath(), folder_ / StoredSettings::FileName);
    // The shared store outlives this test while its folder is about to be deleted, so it is
    // detached again.
    StoredSettings::Setup({});
}

}  // namespace
