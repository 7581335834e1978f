/*
 * Checks how the asset store turns a path without extension into text, JSON or a typed asset, and
 * what it answers and logs when that fails. The fixture builds a small folder of real files per
 * test and points the store at it, so lookups go through the file system. Tests that need typed
 * assets register their own loader or put an asset in directly, since the fixture registers none.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "json/JToken.h"

using namespace Engine;
namespace fs = std::filesystem;

namespace {

struct AssetStoreTest : ::testing::Test {
    // The test's name is part of the folder name, so two tests of this fixture do not share files.
    // Removing the folder first clears what an interrupted run may have left.
    AssetStoreTest() {
        root = fs::temp_directory_path() / ("kl-assets-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "Client");
        Write("Client/Config.json", R"({"Version":"1.0"})");
        Write("AESKey.txt", "secret");
        Write("Audio/Card_Touch.wav", "RIFF");
        Write("Outside.txt", "must not be reachable");
        // Client/.. leads back to root, so both calls name the same folder, once with a parent
        // step in it and once plainly.
        store.SetRootFolder(root / "Client" / "..");
        store.SetRootFolder(root);
    }
    ~AssetStoreTest() override { fs::remove_all(root); }
    // An ofstream creates no folders, so the parents are made first. The unnamed stream closes at
    // the end of its statement, so the text is written out before a test loads it.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel, std::ios::binary) << text;
    }

    fs::path root;
    AssetStore store;
};

// Carries just a string, enough to show which file the loader was given or that the asset came
// from code.
struct Clip {
    std::string path;
};

}  // namespace

TEST_F(AssetStoreTest, TextByExtensionlessPath) {
    EXPECT_EQ(store.LoadText("Client/Config"), R"({"Version":"1.0"})");
    EXPECT_EQ(store.LoadText("AESKey"), "secret");
}

TEST_F(AssetStoreTest, JsonIsParsedAfreshAndBadJsonIsLogged) {
    auto doc = store.LoadJson("Client/Config");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->Type(), JType::Object);
    // A second load must give another object, so changing one loaded document cannot alter what
    // the next caller gets.
    EXPECT_NE(store.LoadJson("Client/Config"), doc);
    Write("Client/Broken.json", "{\"Version\":");
    LogCapture log;
    EXPECT_FALSE(store.LoadJson("Client/Broken"));
    EXPECT_TRUE(log.Contains("Client/Broken is not valid JSON"));
}

TEST_F(AssetStoreTest, AMissingPathLogsOneLineAndAQuietTryLogsNone) {
    LogCapture log;
    EXPECT_FALSE(store.LoadText("Client/Nothing"));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"Not exist text: Client/Nothing"});
    log.Clear();
    EXPECT_FALSE(store.TryLoadText("Client/Nothing"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(AssetStoreTest, PathsThatCouldLeaveTheRootAreRefused) {
    // Several of these would resolve to files the fixture wrote, such as Client/../Outside,
    // Client//Config and ./AESKey. They are refused for their form, not because nothing is found.
    for (const char* bad : {"../Outside", "/etc/passwd", "Client/../Outside", "Client//Config", "Client\\Config",
                            "./AESKey", "", "C:/x"}) {
        EXPECT_FALSE(AssetStore::IsSafePath(bad)) << bad;
        EXPECT_FALSE(store.TryLoadText(bad)) << bad;
    }
    EXPECT_TRUE(AssetStore::IsSafePath("Windows/Window_Main"));
}

TEST_F(AssetStoreTest, RegisteredLoadersLoadOnceAndAnswerByKind) {
    int loads = 0;
    // No .ogg file exists here, so the loader must receive the .wav one, the second extension in
    // the list.
    store.RegisterLoader<Clip>("audio", {".ogg", ".wav"}, [&](const fs::path& file) {
        ++loads;
        return std::make_shared<Clip>(Clip{file.filename().string()});
    });
    auto a = store.Load<Clip>("audio", "Audio/Card_Touch");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->path, "Card_Touch.wav");
    // The same pointer and a count still at 1 show that the second request was answered without
    // the loader.
    EXPECT_EQ(store.Load<Clip>("audio", "Audio/Card_Touch"), a);
    EXPECT_EQ(loads, 1);

    LogCapture log;
    EXPECT_FALSE(store.Load<Clip>("audio", "Audio/Missing"));
    EXPECT_TRUE(log.Contains("Not exist audio: Audio/Missing"));
    // Asking for the wrong type is refused, not mistaken for the asset.
    EXPECT_FALSE(store.Load<std::string>("audio", "Audio/Card_Touch"));
}

TEST_F(AssetStoreTest, APutAssetAnswersWithoutAFile) {
    // Neither a loader nor a file stands behind this path, so the answer can come from Put alone.
    auto clip = std::make_shared<Clip>(Clip{"made in code"});
    store.Put<Clip>("audio", "Audio/Generated", clip);
    EXPECT_EQ(store.TryLoad<Clip>("audio", "Audio/Generated"), clip);
}

TEST_F(AssetStoreTest, ALoaderThatThrowsIsLoggedAsMissing) {
    // The return type is spelled out because a body that only throws would be deduced as void. The
    // .wav file exists, so the loader is reached and its exception must end as an empty result,
    // with its message in the log.
    store.RegisterLoader<Clip>("audio", {".wav"}, [](const fs::path&) -> std::shared_ptr<Clip> {
        throw std::runtime_error("bad header");
    });
    LogCapture log;
    EXPECT_FALSE(store.Load<Clip>("audio", "Audio/Card_Touch"));
    EXPECT_TRUE(log.Contains("bad header"));
}
