/*
 * Drives an ArchiveManager against real files in a temporary folder and checks what lands in the
 * main copy, the backup and the folders of signed-in users. Time comes from a TestClock moved by
 * hand, so the five-second wait for the backup passes without sleeping. Stored copies are
 * decrypted with the same key material that Save() uses. That key material and the hook run before
 * a rename are set through static calls and outlive a single archive, so a test that changes them
 * has to put them back before its checks or its end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TestClock.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "foundation/security/AESKey.h"
#include "foundation/security/AESUtil.h"

namespace fs = std::filesystem;

namespace {

const fs::path Fixtures = fs::path(KL_SOURCE_DIR) / "tests/client/fixtures/archive";

// A file that cannot be read gives the same empty text as an empty one; use fs::exists() where the
// difference matters.
std::string FileText(const fs::path& path) { return Engine::AtomicFile::ReadAllText(path).value_or(""); }

// The archive on its own, in a world with a client that gives it the data folder and its timers.
class ArchiveFileTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps two runs of the same test at one time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("kl-archive-" + std::string(test->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets");
        world_ = std::make_unique<Engine::World>();
        clock_ = std::make_unique<Engine::TestClock>(*world_);
        client_ = world_->CreateNode("Client").Add<Client>();
        client_->SetDataFolder(folder_);
        // Built last: it takes no arguments and gets its folder and timers by way of the client,
        // which has to be in place by then.
        archive_ = std::make_unique<ArchiveManager>();
    }
    void TearDown() override {
        // A failed ASSERT leaves a test before its own reset, and the hook would then stop the
        // writes of the tests that follow.
        Engine::AtomicFile::SetBeforeRenameHook({});
        // The archive goes before the world whose timers it uses.
        archive_.reset();
        world_.reset();
        fs::remove_all(folder_);
    }

    fs::path Main() const { return folder_ / "AllModInfo"; }
    fs::path Backup() const { return folder_ / "AllModInfo_BackUp"; }
    // The plain text of a stored copy; empty when it does not decrypt.
    static std::string Decrypted(const fs::path& path) {
        return AESUtil::DefaultDecrypt(FileText(path)).value_or("");
    }

    fs::path folder_;
    std::unique_ptr<Engine::World> world_;
    std::unique_ptr<Engine::TestClock> clock_;
    // Owned by its node in world_, so it dangles once the world is reset.
    Client* client_ = nullptr;
    std::unique_ptr<ArchiveManager> archive_;
};

TEST_F(ArchiveFileTest, MainAtEverySaveBackupFiveQuietSecondsAfterTheLast) {
    // A missing file reads as an empty object, not as empty text, so the result can be parsed at
    // once.
    EXPECT_EQ(archive_->Read(false), "{}");
    EXPECT_EQ(archive_->Read(true), "{}");
    // The backup waits on unscaled time: a paused game still gets it.
    world_->Clock().SetTimeScale(0);

    const std::vector<std::string> docs = {R"({"n":1})", R"({"n":2})", R"({"n":3})"};
    for (size_t i = 0; i < docs.size(); ++i) {
        if (i > 0) clock_->Advance(1.0);
        archive_->Save(docs[i], false);
        EXPECT_EQ(Decrypted(Main()), docs[i]);
        // With no backup yet the first save makes one; the rest of the burst waits.
        EXPECT_EQ(Decrypted(Backup()), docs[0]) << "after save " << i;
    }
    const std::string stored = FileText(Main());
    // Braces do not occur in base64, so finding none shows that the JSON was not stored as plain
    // text.
    EXPECT_EQ(stored.find_first_of("{}"), std::string::npos) << stored;

    // The saves came at 0, 1 and 2 seconds, and each one restarts the wait, so the backup is due
    // at 7. At 6.9 it is still the first document; at 7.1 it is the last. A wait counted from the
    // second save would have ended at 6 and failed here.
    clock_->Advance(4.9);
    EXPECT_EQ(Decrypted(Backup()), docs[0]);
    EXPECT_TRUE(archive_->BackupPending());
    clock_->Advance(0.2);
    EXPECT_EQ(Decrypted(Backup()), docs.back());
    EXPECT_FALSE(archive_->BackupPending());
    EXPECT_EQ(archive_->Read(false), docs.back());
    EXPECT_EQ(archive_->Read(true), docs.back());
}

TEST_F(ArchiveFileTest, ReadingACopyRemovesWhatKilledWritesOfItLeft) {
    archive_->Save(R"({"n":1})", false);
    // Returning false ends a write after its temporary file exists but before the rename, which
    // leaves the folder as a killed process would.
    Engine::AtomicFile::SetBeforeRenameHook([](const fs::path&, const fs::path&) { return false; });
    for (int i = 0; i < 3; ++i) archive_->Save(R"({"n":2})", false);
    archive_->FlushBackup();
    Engine::AtomicFile::SetBeforeRenameHook({});
    std::ofstream(folder_ / "AllModInfo_BackUp.tmp.77.0") << "killed";
    auto temporaries = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder_)) n += e.path().filename().string().find(".tmp.") != std::string::npos;
        return n;
    };
    // One from each of the three stopped saves and one placed by hand. FlushBackup() adds none,
    // because a save that failed leaves no backup waiting.
    ASSERT_EQ(temporaries(), 4);

    // The backup is read only when the main copy fails; its leftovers go all the same.
    ArchiveManager next;
    // A second manager plays the next start. It still finds the first document, as the stopped
    // saves never replaced the main copy.
    EXPECT_EQ(next.Read(false), R"({"n":1})");
    EXPECT_EQ(temporaries(), 0);
}

TEST_F(ArchiveFileTest, HandWrittenPlainJsonIsReadAsItStandsAndEncryptedAtTheNextSave) {
    fs::copy_file(Fixtures / "plain.json", Main());
    // The null default makes unparsable text fail the next line instead of passing as some other
    // object.
    auto doc = JObject::OptParse(archive_->Read(false), nullptr);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->OptObject("ModProbe")->OptString("v"), "hand-written");

    archive_->Save(R"({"ModProbe":{"v":"saved"}})", false);
    EXPECT_EQ(FileText(Main()).find('{'), std::string::npos);
    EXPECT_EQ(Decrypted(Main()), R"({"ModProbe":{"v":"saved"}})");
}

TEST_F(ArchiveFileTest, OnlySafeUserIdsBecomeFolders) {
    struct Case {
        std::string id;
        bool accepted;
    };
    // The length limit lies between 128 and 129. The id with a zero byte needs its length of 8, or
    // it would be cut to an acceptable "nul". The last literal is split because the escape \xBC
    // would otherwise swallow the b and e that follow, both being hex digits.
    const std::vector<Case> cases = {
        {"player_01-A", true},
        {std::string(128, 'x'), true},
        {std::string(129, 'x'), false},
        {"../escape", false},
        {"a/b", false},
        {"..", false},
        {"with space", false},
        {std::string("nul\0byte", 8), false},
        {"\xC3\xBC" "ber", false},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        // Signing out first gives each case the same start, so a folder accepted in one case
        // cannot show up in the checks of the next.
        ASSERT_TRUE(archive_->SetUserFolder(""));
        EXPECT_EQ(archive_->SetUserFolder(c.id), c.accepted) << c.id;
        if (c.accepted) {
            EXPECT_EQ(archive_->UserFolder(), c.id);
            EXPECT_EQ(archive_->MainPath(), folder_ / c.id / "AllModInfo");
            EXPECT_EQ(archive_->BackupPath(), folder_ / c.id / "AllModInfo_BackUp");
            EXPECT_EQ(archive_->FileKey(), c.id + "/AllModInfo");
        } else {
            EXPECT_EQ(archive_->UserFolder(), "") << c.id;
            EXPECT_EQ(archive_->MainPath(), Main()) << c.id;
            EXPECT_EQ(archive_->FileKey(), "AllModInfo");
            // The log line carries the id's length, not the id. size() counts bytes, so the last
            // case is reported as 5.
            EXPECT_TRUE(log.Contains("[ArchiveManager] A user id of " + std::to_string(c.id.size()) +
                                     " characters is no folder name; the signed-out files are used"));
        }
    }
}

TEST_F(ArchiveFileTest, ASignedInUserWithoutOwnFileIsSignedOutAndReadsTheSharedFile) {
    fs::copy_file(Fixtures / "main.b64", Main());
    int dropped = 0;
    auto token = archive_->UserFolderDropped().Connect([&] { ++dropped; });

    ASSERT_TRUE(archive_->SetUserFolder("u1"));
    // SetUserFolder() accepted an id that has no file yet; it is Read() that notices, falls back
    // to the shared copy and signals the drop once.
    auto doc = JObject::OptParse(archive_->Read(false), nullptr);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->OptObject("ModProbe")->OptString("v"), "from-main");
    EXPECT_EQ(archive_->UserFolder(), "");
    EXPECT_EQ(dropped, 1);

    // With a file of their own they stay signed in, and saves go below their folder.
    fs::create_directories(folder_ / "u1");
    fs::copy_file(Fixtures / "backup.b64", folder_ / "u1" / "AllModInfo");
    ASSERT_TRUE(archive_->SetUserFolder("u1"));
    doc = JObject::OptParse(archive_->Read(false), nullptr);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->OptObject("ModProbe")->OptString("v"), "from-backup");
    EXPECT_EQ(archive_->UserFolder(), "u1");
    EXPECT_EQ(dropped, 1);

    fs::remove_all(folder_ / "u1");
    ASSERT_TRUE(archive_->SetUserFolder("u2"));
    // No Read() comes between, so u2 stays signed in, and Save() creates the missing folder.
    archive_->Save(R"({"who":"u2"})", false);
    EXPECT_EQ(Decrypted(folder_ / "u2" / "AllModInfo"), R"({"who":"u2"})");
}

TEST_F(ArchiveFileTest, TheBackupGoesWhereItsSaveWasAskedFor) {
    archive_->Save(R"({"who":"signed out"})", false);
    clock_->Advance(2);
    ASSERT_TRUE(archive_->SetUserFolder("u2"));
    // 2 + 3.5 = 5.5 seconds takes the clock past the wait while u2 is signed in. A backup path
    // worked out at writing time would create the folder u2, which the last check rules out.
    clock_->Advance(3.5);
    EXPECT_EQ(Decrypted(Backup()), R"({"who":"signed out"})");
    EXPECT_FALSE(fs::exists(folder_ / "u2"));
}

TEST_F(ArchiveFileTest, AFailedEncryptionOrWriteKeepsTheOldCopies) {
    const std::string old = R"({"n":"old"})";
    archive_->Save(old, false);
    // Lets the wait run out, so that both copies hold the old document before the failures start.
    clock_->Advance(6);
    ASSERT_EQ(Decrypted(Backup()), old);

    struct Case {
        const char* name;
        std::string text;
        bool badKey;
        bool writeDies;
        const char* line;
    };
    const std::vector<Case> cases = {
        {"encryption fails", R"({"n":"new"})", true, false,
         "[ArchiveManager] Encryption failed: the saved copies stay as they were"},
        {"empty document", "", false, false, "[ArchiveManager] An empty document is not saved"},
        {"write stops before its rename", R"({"n":"new"})", false, true, "[ArchiveManager] Not saved: "},
    };
    for (const auto& c : cases) {
        Engine::LogCapture log;
        // No key material at all: nothing can be encrypted.
        if (c.badKey) AESKey::Setup(folder_ / "no-keys");
        if (c.writeDies) Engine::AtomicFile::SetBeforeRenameHook([](const fs::path&, const fs::path&) { return false; });
        archive_->Save(c.text, false);
        // The key must be back before the checks, since Decrypted() needs it too; the hook is
        // cleared so that only this one save is affected.
        AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets");
        Engine::AtomicFile::SetBeforeRenameHook({});

        bool logged = false;
        // Compares only the start of each line, as the message for a stopped write goes on after
        // the colon.
        for (const auto& line : log.Lines()) logged = logged || line.rfind(c.line, 0) == 0;
        EXPECT_TRUE(logged) << c.name;
        EXPECT_FALSE(archive_->BackupPending()) << c.name;
        // Longer than the five-second wait: a backup queued in spite of the failure would be
        // written by now and show up below.
        clock_->Advance(6);
        EXPECT_EQ(Decrypted(Main()), old) << c.name;
        EXPECT_EQ(Decrypted(Backup()), old) << c.name;
    }
}

}  // namespace
