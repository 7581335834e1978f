#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "client/ArchiveManager.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"
#include "platform/AnalyticsManager.h"
#include "platform/CloudArchive.h"
#include "platform/ICloudFetch.h"
#include "platform/LoginManager.h"
#include "platform/ZUVBridgeReceiver.h"
#include "platform/ZUVCallbackRegistry.h"
#include "platform/ZUVManager.h"
#include "progress/GameDataManager.h"
#include "progress/GameStatistics.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* User = "standin_player";

std::optional<std::string> ReadFile(const fs::path& path) { return Engine::AtomicFile::ReadAllText(path); }

// The vibration switch as a saved copy holds it: the test's marker of whose document it is.
std::optional<bool> VibrationIn(const fs::path& path) {
    auto stored = ReadFile(path);
    if (!stored) return std::nullopt;
    // A file may hold plain JSON or cipher text. JSON objects begin with a brace, so the first
    // character decides whether to decrypt.
    auto plain = stored->front() == '{' ? std::optional<std::string>(*stored) : AESUtil::DefaultDecrypt(*stored);
    if (!plain) return std::nullopt;
    auto config = JObject::OptParse(*plain)->At("ModConfig")->GetObject();
    // A missing switch gives an empty result rather than a default, so a damaged or foreign
    // document equals neither true nor false in the checks. The default passed to OptBool below
    // therefore has no effect.
    if (!config || !config->Contains("IsVibrationOn")) return std::nullopt;
    return config->OptBool("IsVibrationOn", true);
}

// Started and signed in as the stand-in's player, whose document is on disk.
void SignedIn(PlatformHarness& h) {
    // The ASSERT macros return from the function they stand in, which is why this helper returns
    // void. result stays -1 until the callback answers, which tells "no answer yet" from a
    // refusal, 0. The save at the end makes sure that the player's own file exists before a test
    // reads it.
    ASSERT_TRUE(h.StartUp());
    int result = -1;
    h.client().Login->SignIn(LoginType::Google, [&](bool ok) { result = ok ? 1 : 0; });
    ASSERT_TRUE(h.StepUntil([&] { return result >= 0; }, 120));
    ASSERT_EQ(result, 1);
    h.client().SaveAllInfo();
}

// Changes the marker and asks for a save at once. During a download the save is held back, so the
// file may still show the old value afterwards.
void SetVibration(PlatformHarness& h, bool on) {
    h.client().Config->SetVibrationOn(on);
    h.client().SaveAllInfo();
}

fs::path UserMain(PlatformHarness& h) { return h.DataFolder() / User / "AllModInfo"; }

// Reload done: the client has read its document again.
bool Download(PlatformHarness& h, bool showWait = false) {
    // Returns whether the callback came within the limit, not whether a copy was accepted: the
    // callback also comes after a refused one. Callers have to look at the file or the login
    // state.
    bool done = false;
    h.client().Login->Cloud().Download(showWait, [&] { done = true; });
    return h.StepUntil([&] { return done; }, 600);
}

TEST(CloudArchiveTest, UploadMetadataAndDownloadRoundTripASavedDocument) {
    Engine::LogCapture log;
    PlatformHarness h;
    SignedIn(h);
    CloudArchive& cloud = h.client().Login->Cloud();
    // The function is asked for the player's progress, and its number travels with the upload as
    // "Level" in the metadata, where a comparison can read it without fetching the document.
    cloud.SetProgressNumber([] { return 7; });
    SetVibration(h, false);
    ASSERT_EQ(VibrationIn(UserMain(h)), false);

    int uploaded = -1;
    cloud.Upload(false, [&](bool ok) { uploaded = ok ? 1 : 0; });
    ASSERT_TRUE(h.StepUntil([&] { return uploaded >= 0; }, 120));
    EXPECT_EQ(uploaded, 1);
    auto upload = h.Calls("uploadCloudFile").at(0)->OptArray("args");
    // The first two arguments are redacted in the record. The last one differs between runs, so it
    // is taken from the call itself and only the others are really compared.
    EXPECT_EQ(upload->ToString(), R"(["<redacted>","<redacted>",{"Level":7},)" + upload->At(3)->ToString() + "]");

    std::shared_ptr<JObject> metadata;
    h.client().ZUV->GetCloudFileMetadata(h.client().Archive->FileKey(), [&](const auto& a) { metadata = a; });
    ASSERT_TRUE(h.StepUntil([&] { return metadata != nullptr; }, 120));
    EXPECT_EQ(metadata->OptInt("Level", 0), 7);

    // The player changes the local copy; the cloud's comes back over it.
    SetVibration(h, true);
    ASSERT_EQ(VibrationIn(UserMain(h)), true);
    // The cloud holds false and the local file true, so a false read afterwards can have come from
    // the cloud alone. The module is asked too, as the file could change without the client
    // reading it again.
    ASSERT_TRUE(Download(h, true));
    EXPECT_EQ(VibrationIn(UserMain(h)), false);
    EXPECT_FALSE(h.client().Config->IsVibrationOn());
    EXPECT_TRUE(h.client().Login->IsLoggedIn());
    EXPECT_FALSE(h.client().Archive->IsDownloading());
    EXPECT_TRUE(log.Contains("[ArchiveManager] Cloud copy downloaded"));
    for (const auto& line : log.Lines()) EXPECT_EQ(line.find("file://"), std::string::npos) << line;
}

// Answers every fetch on the next frame with a set status and body.
class FixedFetch final : public ICloudFetch {
public:
    FixedFetch(Engine::World& world, bool files) : world_(world), files_(files) {}
    bool AllowsFileUrls() const override { return files_; }
    void Get(const std::string& url, OnDone onDone) override {
        // Kept so that a test can tell an address that was refused beforehand from one whose
        // answer was refused.
        urls.push_back(url);
        // Answering a frame later keeps the caller from being called back inside its own request.
        // status and body are read when the timer fires, so the object has to live at least until
        // then.
        world_.Timers().NextFrame([this, onDone] { onDone(status, body); });
    }
    int status = 200;
    std::string body;
    std::vector<std::string> urls;

private:
    Engine::World& world_;
    bool files_;
};

TEST(CloudArchiveTest, OnlyASoundCopyFromASecureAddressReplacesTheMainFile) {
    // The cipher text is made before a harness has started a client, so the key has to be set up
    // here first.
    AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets");
    const std::string cipher = AESUtil::DefaultEncrypt(R"({"ModConfig":{"IsVibrationOn":false}})").value_or("");
    ASSERT_FALSE(cipher.empty());
    struct Row {
        const char* name;
        std::string url;
        int status;
        std::string body;
        bool accepted;
    };
    // Each row but the first two breaks one condition: the scheme, the status or the body. The
    // addresses carry a query value that must not turn up in the log, which the last loop of the
    // test looks for.
    const std::vector<Row> rows = {
        {"cipher text over https", "https://cloud.example.com/a?sig=secret", 200, cipher, true},
        {"plain JSON over https", "https://cloud.example.com/a?sig=secret", 200,
         R"({"ModConfig":{"IsVibrationOn":false}})", true},
        {"plain http", "http://cloud.example.com/a?sig=secret", 200, cipher, false},
        {"another scheme", "ftp://cloud.example.com/a?sig=secret", 200, cipher, false},
        {"a file address outside the stand-in", "file:///tmp/a?sig=secret", 200, cipher, false},
        {"no address", "", 200, cipher, false},
        {"an error status", "https://cloud.example.com/a?sig=secret", 500, cipher, false},
        {"an error page", "https://cloud.example.com/a?sig=secret", 200, "<html>Bad gateway</html>", false},
        {"a cut-off body", "https://cloud.example.com/a?sig=secret", 200, cipher.substr(0, cipher.size() / 2), false},
        {"JSON that is no object", "https://cloud.example.com/a?sig=secret", 200, "[1,2]", false},
        {"an empty body", "https://cloud.example.com/a?sig=secret", 200, "", false},
    };
    for (const Row& row : rows) {
        Engine::LogCapture log;
        // With this fault the SDK leaves the request for the address unanswered, so the test can
        // send an address of its own choice.
        PlatformHarness h(R"({"Faults": {"getCloudFileUrl": {"Kind": "none"}}})");
        SignedIn(h);
        SetVibration(h, true);
        const std::string before = *ReadFile(UserMain(h));
        FixedFetch fetch(h.world(), false);
        fetch.status = row.status;
        fetch.body = row.body;
        // Installed for the whole program, not for this client, and fetch is a local. It is taken
        // out again once the download has ended, before the object goes out of scope.
        ICloudFetch::Install(&fetch);

        bool done = false;
        h.client().Login->Cloud().Download(false, [&] { done = true; });
        auto* receiver = h.world().CreateNode("Receiver").Add<ZUVBridgeReceiver>();
        auto answer = JObject::New();
        answer->Set("Url", row.url);
        // An SDK answer is the callback id, a bar and the JSON. LastCallbackId must be read before
        // anything else registers a callback, or the answer would go to the wrong request.
        receiver->OnSendCallback(std::to_string(h.client().ZUV->Registry()->LastCallbackId()) + "|" + answer->ToString());
        ASSERT_TRUE(h.StepUntil([&] { return done; }, 120)) << row.name;
        ICloudFetch::Install(nullptr);

        // A refused copy leaves the player signed out, an accepted one signed in.
        EXPECT_EQ(h.client().Login->IsLoggedIn(), row.accepted) << row.name;
        // Follows the rule for addresses and not row.accepted: a bad status or a cut-off body is
        // noticed after one fetch, while a refused address causes none.
        EXPECT_EQ(fetch.urls.size(), CloudArchive::AcceptsUrl(row.url, false) ? 1u : 0u) << row.name;
        if (row.accepted) {
            EXPECT_EQ(VibrationIn(UserMain(h)), false) << row.name;
            EXPECT_FALSE(h.client().Config->IsVibrationOn()) << row.name;
        } else {
            // Compared as stored, so even a rewrite with the same settings but other bytes would
            // fail.
            EXPECT_EQ(*ReadFile(UserMain(h)), before) << row.name;
            EXPECT_TRUE(log.Contains("[ArchiveManager] Cloud download failed")) << row.name;
        }
        for (const auto& line : log.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST(CloudArchiveTest, SavesHeldBackWhileADownloadWaitsAreWrittenWhenTheWaitTimesOut) {
    Engine::LogCapture log;
    PlatformHarness h(R"({"Faults": {"getCloudFileUrl": {"Kind": "none"}}})");
    SignedIn(h);
    SetVibration(h, true);
    h.client().Login->Cloud().Download(false);
    // Noted right after the request, since later SDK calls may move the last id on. The late
    // answer near the end needs the old one.
    const int32_t urlId = h.client().ZUV->Registry()->LastCallbackId();
    ArchiveManager& archive = *h.client().Archive;
    EXPECT_TRUE(archive.IsDownloading());

    // Held back: the cloud copy must not be overwritten before it lands.
    SetVibration(h, false);
    EXPECT_EQ(VibrationIn(UserMain(h)), true);
    // One short of the limit the save is still held back; the next step goes past it by one, and
    // the held save is written without being asked for again.
    h.clock().Advance(ArchiveManager::DownloadTimeout - 1);
    EXPECT_EQ(VibrationIn(UserMain(h)), true);
    h.clock().Advance(2);
    EXPECT_FALSE(archive.IsDownloading());
    EXPECT_EQ(VibrationIn(UserMain(h)), false);
    EXPECT_TRUE(log.Contains("[ArchiveManager] The cloud download did not end in time"));

    // Saving goes on as before, and the SDK's late answer changes nothing.
    SetVibration(h, true);
    EXPECT_EQ(VibrationIn(UserMain(h)), true);
    auto* receiver = h.world().CreateNode("Receiver").Add<ZUVBridgeReceiver>();
    auto answer = JObject::New();
    answer->Set("Url", h.sdk().Cloud().Url("anything"));
    // The download this id belonged to has ended. The answer has to be dropped, or it would start
    // replacing a document that has been saved since.
    receiver->OnSendCallback(std::to_string(urlId) + "|" + answer->ToString());
    h.clock().Step(5);
    EXPECT_TRUE(log.Contains("came after its download had ended; dropped"));
    EXPECT_TRUE(h.client().Login->IsLoggedIn());
    EXPECT_EQ(VibrationIn(UserMain(h)), true);
}

TEST(CloudArchiveTest, ADownloadedCopyWinsOverASaveHeldBackMeanwhile) {
    PlatformHarness h(R"({"Faults": {"fetch": {"Kind": "late", "Delay": 2}}})");
    SignedIn(h);
    SetVibration(h, false);
    int uploaded = -1;
    h.client().Login->Cloud().Upload(false, [&](bool ok) { uploaded = ok ? 1 : 0; });
    ASSERT_TRUE(h.StepUntil([&] { return uploaded == 1; }, 120));

    bool done = false;
    h.client().Login->Cloud().Download(false, [&] { done = true; });
    // The change has to come while the delayed fetch is still out. Held back, it loses to the
    // cloud's false; made after the reload, it would be saved normally and leave true.
    h.clock().Step(30);
    SetVibration(h, true);
    ASSERT_TRUE(h.StepUntil([&] { return done; }, 600));
    EXPECT_EQ(VibrationIn(UserMain(h)), false);
    EXPECT_FALSE(h.client().Config->IsVibrationOn());
}

// The comparison goes by the number in the metadata, and a tie goes to the local copy: 5 against 5
// uploads, 6 against 5 downloads. With no cloud copy the signed-out document is sent up, not the
// player's own.
TEST(CloudArchiveTest, CompareKeepsTheCopyWithMoreProgress) {
    struct Row {
        const char* name;
        bool cloudCopy;
        int cloudLevel;
        int localLevel;
        const char* expected;  // what followed the metadata
    };
    const std::vector<Row> rows = {
        {"no cloud copy", false, 0, 3, "upload signed-out"},
        {"the local copy is as far", true, 5, 5, "upload main"},
        {"the local copy is further", true, 2, 5, "upload main"},
        {"the cloud copy is further", true, 6, 5, "download"},
    };
    for (const Row& row : rows) {
        PlatformHarness h;
        SignedIn(h);
        CloudArchive& cloud = h.client().Login->Cloud();
        // Three different documents: the signed-out one (vibration on), the cloud's, the local
        // (a login day more).
        SetVibration(h, false);
        int32_t daysInCloud = -1;
        if (row.cloudCopy) {
            cloud.SetProgressNumber([&] { return row.cloudLevel; });
            int uploaded = -1;
            cloud.Upload(false, [&](bool ok) { uploaded = ok ? 1 : 0; });
            ASSERT_TRUE(h.StepUntil([&] { return uploaded == 1; }, 120)) << row.name;
            // Taken before the extra refresh, so it is the count inside the uploaded document. The
            // refresh and save that follow make the local file differ from it.
            daysInCloud = h.client().Analytics->AccLoginDays();
            h.client().Event->Dispatch(ClientEvent::DailyRefresh);
            h.client().SaveAllInfo();
        }
        const std::string signedOut = *ReadFile(h.DataFolder() / "AllModInfo");
        const std::string local = *ReadFile(UserMain(h));
        const fs::path cloudFile = h.sdk().Cloud().PathOf(std::string(User) + "/AllModInfo");
        const auto cloudBefore = ReadFile(cloudFile);
        // The upload is recognised by its content alone, so the documents have to differ for the
        // result to mean anything. Without a cloud copy the empty text stands in for it.
        ASSERT_NE(signedOut, local) << row.name;
        ASSERT_NE(cloudBefore.value_or(""), local) << row.name;

        cloud.SetProgressNumber([&] { return row.localLevel; });
        cloud.Compare();
        // The waiting state begins with the comparison itself, before the metadata has arrived, so
        // saves are already held back while the decision is open.
        EXPECT_TRUE(h.client().Archive->IsDownloading()) << row.name;
        // A download reloads the client, so the end of the wait is not enough: the client must be
        // initialised again as well.
        h.StepUntil([&] { return !h.client().Archive->IsDownloading() && Client::IsInited(); }, 120);
        h.clock().Advance(1);

        std::string what = "nothing";
        const auto cloudAfter = ReadFile(cloudFile);
        // Asking for the address marks a download, so it is tested first. For the uploads, the
        // cloud file is compared with the copies read before.
        if (!h.Calls("getCloudFileUrl").empty())
            what = "download";
        else if (cloudAfter == signedOut)
            what = "upload signed-out";
        else if (cloudAfter == local)
            what = "upload main";
        EXPECT_EQ(what, row.expected) << row.name;
        // The cloud's document is the one the modules hold now.
        if (what == "download") {
            // The local document was a login day ahead, so the lower count shows that the modules
            // were filled from the cloud's.
            EXPECT_EQ(h.client().Analytics->AccLoginDays(), daysInCloud) << row.name;
        }
    }
}

TEST(CloudArchiveTest, DeleteRemovesThePlayersFilesAndNothingElse) {
    PlatformHarness h;
    SignedIn(h);
    // Beside the data folder, and a folder whose name a hostile id would have reached.
    Engine::AtomicFile::WriteAllText(h.Root() / "x" / "AllModInfo", "keep");
    // Another player's folder in the same data folder, which deletion has to leave alone.
    Engine::AtomicFile::WriteAllText(h.DataFolder() / "other_player" / "AllModInfo", "keep");
    int uploaded = -1;
    h.client().Login->Cloud().Upload(false, [&](bool ok) { uploaded = ok ? 1 : 0; });
    ASSERT_TRUE(h.StepUntil([&] { return uploaded == 1; }, 120));
    h.clock().Advance(6);  // the backup
    // Written by hand so that all four files exist: document and backup, for the signed-out state
    // and for the player. The checks below make sure of the other three, as a file that was never
    // there would pass for a deleted one.
    Engine::AtomicFile::WriteAllText(h.DataFolder() / "AllModInfo_BackUp", "signed-out backup");
    ASSERT_TRUE(fs::exists(h.DataFolder() / "AllModInfo"));
    ASSERT_TRUE(fs::exists(h.DataFolder() / User / "AllModInfo_BackUp"));
    ASSERT_TRUE(fs::exists(UserMain(h)));

    Engine::LogCapture log;
    h.client().Login->Cloud().Delete();
    h.clock().Advance(1);
    EXPECT_FALSE(fs::exists(h.DataFolder() / User));
    EXPECT_FALSE(fs::exists(h.DataFolder() / "AllModInfo"));
    EXPECT_FALSE(fs::exists(h.DataFolder() / "AllModInfo_BackUp"));
    EXPECT_EQ(h.sdk().Cloud().Url(std::string(User) + "/AllModInfo"), "");
    EXPECT_EQ(*ReadFile(h.Root() / "x" / "AllModInfo"), "keep");
    EXPECT_EQ(*ReadFile(h.DataFolder() / "other_player" / "AllModInfo"), "keep");
    EXPECT_TRUE(log.Contains("[Tip] Wait: Delete Successful"));
    EXPECT_EQ(h.Calls("exit").size(), 1u);

    // Nothing is saved any more.
    EXPECT_TRUE(h.client().Archive->IsDeleted());
    // Asks for a save after the deletion and then leaves time for a backup too. Either would bring
    // back a file the player had deleted.
    SetVibration(h, false);
    h.clock().Advance(6);
    EXPECT_FALSE(fs::exists(UserMain(h)));
    EXPECT_FALSE(fs::exists(h.DataFolder() / "AllModInfo"));
}

// Hears the world's quit notice.
class QuitProbe : public Engine::Behaviour {
public:
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

// True needs both an answer within the limit and a success. A timeout leaves -1 and gives false,
// as does a refusal.
bool Uploaded(PlatformHarness& h) {
    int uploaded = -1;
    h.client().Login->Cloud().Upload(false, [&](bool ok) { uploaded = ok ? 1 : 0; });
    return h.StepUntil([&] { return uploaded >= 0; }, 120) && uploaded == 1;
}

TEST(CloudArchiveTest, TheCopyGoesUpWithTheGamesWonAndTheCopyWithMoreWinsIsKept) {
    PlatformHarness h;
    SignedIn(h);
    CloudArchive& cloud = h.client().Login->Cloud();
    // No progress function is set in this test, so the number sent is the client's own, which
    // follows WinCount.
    h.client().Game->WinCount = 5;
    h.client().SaveAllInfo();
    ASSERT_TRUE(Uploaded(h));
    EXPECT_EQ(h.Calls("uploadCloudFile").back()->OptArray("args")->At(2)->ToString(), R"({"Level":5})");
    // Clearing the statistics takes no progress away.
    h.client().Game->Stats->Reset();
    // The progress must not depend on the statistics: after a reset the player would otherwise
    // count as behind an old cloud copy.
    EXPECT_EQ(cloud.ProgressNumber(), 5);

    struct Row {
        const char* name;
        int localWins;
        bool downloads;
        int winsAfter;
    };
    // Both rows use one client and one cloud, so their order matters. The cloud starts at 5: with
    // 2 local wins it is downloaded and stays at 5, then with 7 it is overwritten. The other way
    // round, the cloud would already hold 7 and the first row's numbers would not fit.
    for (const Row& row : {Row{"this device is behind", 2, true, 5}, Row{"this device is ahead", 7, false, 7}}) {
        SCOPED_TRACE(row.name);
        // The calls add up over both rows, so a download shows as growth and not as a count above
        // zero.
        const size_t fetchesBefore = h.Calls("getCloudFileUrl").size();
        h.client().Game->WinCount = row.localWins;
        h.client().SaveAllInfo();
        cloud.Compare();
        ASSERT_TRUE(h.StepUntil([&] { return !h.client().Archive->IsDownloading() && Client::IsInited(); }, 120));
        h.clock().Advance(1);
        EXPECT_EQ(h.Calls("getCloudFileUrl").size() > fetchesBefore, row.downloads);
        EXPECT_EQ(h.client().Game->WinCount, row.winsAfter);
        std::shared_ptr<JObject> metadata;
        h.client().ZUV->GetCloudFileMetadata(h.client().Archive->FileKey(), [&](const auto& a) { metadata = a; });
        ASSERT_TRUE(h.StepUntil([&] { return metadata != nullptr; }, 120));
        // The cloud ends with the larger number in either direction: max(5, 2) is 5, max(5, 7) is
        // 7.
        EXPECT_EQ(metadata->OptInt("Level", 0), std::max(5, row.localWins));
    }
}

// Both outcomes run through the same steps. A successful delete quits the game, and quitting is a
// moment when modules could save, so the files are checked again afterwards. A failed delete must
// neither quit nor remove anything, local files included.
TEST(CloudArchiveTest, ASuccessfulDeleteEndsTheGameAndItsQuitWritesNothingBack) {
    for (bool deleted : {true, false}) {
        SCOPED_TRACE(deleted ? "deleted" : "offline: the delete fails");
        PlatformHarness h;
        SignedIn(h);
        auto* probe = h.world().CreateNode("QuitProbe").Add<QuitProbe>();
        ASSERT_TRUE(Uploaded(h));
        // Leaves time for the backup to be written, which the failed case expects to find at the
        // end.
        h.clock().Advance(6);
        // Switched off only after the upload, which needs the network itself.
        h.sdk().SetNetwork(deleted);
        Engine::LogCapture log;
        h.client().Login->Cloud().Delete();
        h.clock().Advance(1);
        EXPECT_EQ(log.Contains("[Tip] Wait: Delete Successful"), deleted);
        // The modules had their quit, and the SDK was asked to close, only after a delete.
        EXPECT_EQ(probe->quits, deleted ? 1 : 0);
        EXPECT_EQ(h.Calls("exit").size(), deleted ? 1u : 0u);
        // The back-end is asked to end the run, which on the desktop closes the window.
        EXPECT_EQ(h.world().QuitRequested(), deleted);
        // Time for a delayed save or backup to reach the disk, had one survived the delete.
        h.clock().Advance(6);
        EXPECT_EQ(fs::exists(UserMain(h)), !deleted);
        EXPECT_EQ(fs::exists(h.DataFolder() / User / "AllModInfo_BackUp"), !deleted);
        EXPECT_EQ(fs::exists(h.DataFolder() / "AllModInfo"), !deleted);
    }
}

TEST(CloudArchiveTest, AHostileUserIdReachesNoFolder) {
    // Joined to the data folder, this id would climb out of it to the folder "x" beside it, where
    // the test puts a file to watch.
    PlatformHarness h(R"({"SignIn": {"UserID": "../x"}})");
    ASSERT_TRUE(h.StartUp());
    Engine::AtomicFile::WriteAllText(h.Root() / "x" / "AllModInfo", "keep");
    int result = -1;
    h.client().Login->SignIn(LoginType::Google, [&](bool ok) { result = ok ? 1 : 0; });
    ASSERT_TRUE(h.StepUntil([&] { return result >= 0; }, 120));
    // The id is turned down at sign-in, so no user folder is set and the later calls have no
    // player to act for.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(h.client().Archive->UserFolder(), "");
    // Each of these works on the player's path when signed in. Here the delete makes no SDK call,
    // and the save goes to the signed-out document, which therefore still exists at the end.
    h.client().Login->Cloud().Delete();
    h.client().Login->Cloud().Download(false);
    h.client().SaveAllInfo();
    h.clock().Advance(6);
    EXPECT_TRUE(h.Calls("deleteCloudFile").empty());
    EXPECT_EQ(*ReadFile(h.Root() / "x" / "AllModInfo"), "keep");
    EXPECT_FALSE(fs::exists(h.Root() / "x" / "AllModInfo_BackUp"));
    EXPECT_TRUE(fs::exists(h.DataFolder() / "AllModInfo"));
}

}  // namespace
