#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ClientHarness.h"
#include "ProbeModule.h"
#include "client/ArchiveManager.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "foundation/security/AESKey.h"
#include "progress/GameDataManager.h"

namespace fs = std::filesystem;

namespace {

const fs::path Fixtures = fs::path(KL_SOURCE_DIR) / "tests/client/fixtures/archive";

std::string FileText(const fs::path& path) { return Engine::AtomicFile::ReadAllText(path).value_or(""); }

std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// A stored copy decrypted by the openssl command line with the packaged key material, its zero
// padding dropped: what anyone holding the key reads from the file.
std::string OpensslDecrypt(const fs::path& file) {
    auto key = JObject::Parse(FileText(fs::path(KL_SOURCE_DIR) / "assets/AESKey.json"));
    const std::string k = key->OptString("key");
    const std::string cipher = "aes-" + std::to_string(k.size() * 8) + "-cbc";
    const std::string command = "openssl enc -d -" + cipher + " -K " + Hex(k) + " -iv " + Hex(key->OptString("iv")) +
                                " -nopad -a -A -in '" + file.string() + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    while (!out.empty() && out.back() == '\0') out.pop_back();
    return out;
}

// A client with every module as itself, the real archive included, over a data folder.
struct ArchivedClient {
    std::unique_ptr<ClientHarness> h = std::make_unique<ClientHarness>();
    ProbeModule* probe = nullptr;

    explicit ArchivedClient(const fs::path& folder) {
        h->client().SetModuleFactory([this](Client& c) {
            ClientModules::CreateAs<Journaled>(c);
            c.AddModule(probe, std::make_unique<ProbeModule>());
        });
        h->client().SetDataFolder(folder);
    }
    std::shared_ptr<JObject> Doc() const { return h->client().AllModInfo(); }
};

class ArchiveClientTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("kl-archive-client-" + std::string(test->name()) + "-" +
                                               std::to_string(getpid()));
        Fresh();
        AESKey::Setup(fs::path(KL_SOURCE_DIR) / "assets");
    }
    void TearDown() override {
        Engine::AtomicFile::SetBeforeRenameHook({});
        fs::remove_all(folder_);
    }
    void Fresh() {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    fs::path Main() const { return folder_ / "AllModInfo"; }
    fs::path Backup() const { return folder_ / "AllModInfo_BackUp"; }

    fs::path folder_;
};

TEST_F(ArchiveClientTest, StartUpAndSaveWithTheTestClock) {
    fs::copy_file(Fixtures / "main.b64", Main());
    const std::regex base64("[A-Za-z0-9+/]+=*");
    {
        ArchivedClient run(folder_);
        ASSERT_TRUE(run.h->StartUp());
        ASSERT_EQ(run.Doc()->Get("ModProbe.v")->OptString(), "from-main");

        // There was no backup: the save at the end of start-up made one at once.
        auto backupProbe = [&] { return JObject::OptParse(OpensslDecrypt(Backup()))->Get("ModProbe.v")->OptString(); };
        EXPECT_EQ(backupProbe(), "from-main");
        run.probe->Put("changed");
        EXPECT_EQ(JObject::OptParse(OpensslDecrypt(Main()))->Get("ModProbe.v")->OptString(), "changed");
        EXPECT_EQ(backupProbe(), "from-main");
        run.h->clock().Advance(4.9);
        EXPECT_EQ(backupProbe(), "from-main");
        run.h->clock().Advance(0.2);
        EXPECT_EQ(backupProbe(), "changed");

        for (const fs::path& copy : {Main(), Backup()}) {
            EXPECT_TRUE(std::regex_match(FileText(copy), base64)) << copy;
            auto read = JObject::OptParse(OpensslDecrypt(copy), nullptr);
            ASSERT_TRUE(read) << copy;
            EXPECT_EQ(read->ToString(), run.Doc()->ToString()) << copy;
            // No module owns this member; it rides along from the old file.
            EXPECT_EQ(read->Get("ModFromOlderVersion")->ToString(),
                      R"({"kept":[1,2,3],"note":"no module owns this"})");
        }
    }
    ArchivedClient again(folder_);
    ASSERT_TRUE(again.h->StartUp());
    EXPECT_EQ(again.Doc()->Get("ModProbe.v")->OptString(), "changed");
    EXPECT_TRUE(again.Doc()->Contains("ModFromOlderVersion"));
}

// A game paused or quit before the five quiet seconds are up may never run again: its backup
// is written then, so that a damaged main copy at the next start loses at most that session.
TEST_F(ArchiveClientTest, PauseAndQuitWriteTheBackupThatWasWaiting) {
    struct Case {
        const char* name;
        std::function<void(Engine::World&)> end;
    };
    const std::vector<Case> cases{
        {"pause", [](Engine::World& w) { w.ApplicationPause(true); }},
        {"quit", [](Engine::World& w) { w.ApplicationQuit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        fs::copy_file(Fixtures / "main.b64", Main());
        fs::copy_file(Fixtures / "backup.b64", Backup());
        {
            ArchivedClient run(folder_);
            ASSERT_TRUE(run.h->StartUp());
            run.probe->Put("this session");
            run.h->clock().Advance(1);
            EXPECT_EQ(JObject::OptParse(OpensslDecrypt(Backup()))->Get("ModProbe.v")->OptString(), "from-backup");
            c.end(run.h->world());
            EXPECT_FALSE(run.h->client().Archive->BackupPending());
            EXPECT_EQ(JObject::OptParse(OpensslDecrypt(Backup()))->Get("ModProbe.v")->OptString(), "this session");
        }
        // The main copy is torn at the next start: the backup holds the session that was cut off.
        std::ofstream(Main(), std::ios::trunc) << "torn";
        ArchivedClient next(folder_);
        ASSERT_TRUE(next.h->StartUp());
        EXPECT_EQ(next.Doc()->Get("ModProbe.v")->OptString(), "this session");
    }
}

// A document that reads but that a module refused part of is reset there, and the next save
// would be the end of it: the copy is kept aside first, and a sound one is not.
TEST_F(ArchiveClientTest, ACopyThatAModuleRefusedIsKeptAsideBeforeTheFirstSaveOverIt) {
    const std::string deal(GameDataManager::FirstDeal);
    auto board = [&](const std::string& extraStockCard) {
        std::string piles = "[{\"id\":-100,\"cards\":[";
        for (int id = 1; id <= 52; ++id) piles += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + "}";
        return piles + extraStockCard + "]}]";
    };
    struct Case {
        const char* name;
        std::string game;  // the saved "ModGame" value
        bool kept;
    };
    const std::vector<Case> cases{
        {"a sound game", "{\"Move\":3}", false},
        {"a module value that is no object", "[1,2]", true},
        {"a member of the wrong kind", "{\"Move\":\"many\"}", true},
        {"a card that is no card", "{\"Data\":\"" + deal + "|\",\"DataInMatch\":" + board(",{\"id\":60}") + "}", true},
        {"a card twice", "{\"Data\":\"" + deal + "|\",\"DataInMatch\":" + board(",{\"id\":7}") + "}", true},
        {"a board that holds", "{\"Data\":\"" + deal + "|\",\"DataInMatch\":" + board("") + "}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        const std::string doc = "{\"ModProbe\":{\"v\":\"mine\"},\"ModGame\":" + c.game + "}";
        std::ofstream(Main()) << doc;
        ArchivedClient run(folder_);
        ASSERT_TRUE(run.h->StartUp());
        run.h->clock().Advance(6);
        EXPECT_EQ(run.Doc()->Get("ModProbe.v")->OptString(), "mine");
        const std::vector<fs::path> kept = ArchiveManager::AsideCopies(Main());
        if (!c.kept) {
            EXPECT_TRUE(kept.empty());
            continue;
        }
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(FileText(kept[0]), doc);
        // Kept once: later saves go over the copy as usual.
        run.probe->Put("later");
        run.h->clock().Advance(6);
        EXPECT_EQ(ArchiveManager::AsideCopies(Main()).size(), 1u);
    }
}

// A member that no module reads rides along from save to save, but not one of more than a
// megabyte: that is damage, and it would be written out again with every save.
TEST_F(ArchiveClientTest, AnUnknownMemberOfMoreThanAMegabyteIsDropped) {
    const std::string big(Client::MaxUnknownMemberSize, 'x');
    std::ofstream(Main()) << "{\"ModProbe\":{\"v\":\"mine\"},\"ModFromOlderVersion\":{\"kept\":1},"
                          << "\"ModHuge\":{\"blob\":\"" << big << "\"}}";
    Engine::LogCapture log;
    ArchivedClient run(folder_);
    ASSERT_TRUE(run.h->StartUp());
    EXPECT_FALSE(run.Doc()->Contains("ModHuge"));
    EXPECT_TRUE(run.Doc()->Contains("ModFromOlderVersion"));
    EXPECT_EQ(run.Doc()->Get("ModProbe.v")->OptString(), "mine");
    EXPECT_EQ(log.Count("[Client] The saved member \"ModHuge\" of 1048587 bytes is no module's and is dropped"), 1u);
    EXPECT_LT(FileText(Main()).size(), 10000u);
}

// Each start on an unreadable copy keeps it, up to a bound, the newest last.
TEST_F(ArchiveClientTest, TheKeptCopiesAreBoundedTheNewestLast) {
    const int starts = ArchiveManager::MaxAsideCopies + 2;
    for (int n = 1; n <= starts; ++n) {
        const std::string garbage = "garbage " + std::to_string(n);
        std::ofstream(Main(), std::ios::trunc) << garbage;
        ArchivedClient run(folder_);
        ASSERT_TRUE(run.h->StartUp());
        const std::vector<fs::path> kept = ArchiveManager::AsideCopies(Main());
        ASSERT_EQ(kept.size(), static_cast<size_t>(std::min(n, ArchiveManager::MaxAsideCopies))) << n;
        EXPECT_EQ(FileText(kept.back()), garbage);
        EXPECT_EQ(FileText(kept.front()), "garbage " + std::to_string(std::max(1, n - ArchiveManager::MaxAsideCopies + 1)));
    }
}

TEST_F(ArchiveClientTest, Recovery) {
    // main and backup: a fixture file, "" for no file, "<empty>" for an empty one.
    struct Case {
        const char* name;
        const char* main;
        const char* backup;
        bool killedWrite;  // a later save dies between its write and its rename
        const char* probe;  // the probe's state read at start-up; "" for none
        bool mainAside;
        bool backupAside;
    };
    const std::vector<Case> cases = {
        {"garbage main, good backup", "garbage.txt", "backup.b64", false, "from-backup", true, false},
        {"main under another key, good backup", "otherkey.b64", "backup.b64", false, "from-backup", true, false},
        {"empty main, good backup", "<empty>", "backup.b64", false, "from-backup", false, false},
        {"no main, good backup", "", "backup.b64", false, "from-backup", false, false},
        {"both unreadable", "garbage.txt", "otherkey.b64", false, "", true, true},
        {"hand-written plain main", "plain.json", "", false, "hand-written", false, false},
        {"writer killed before its rename", "main.b64", "", true, "from-main", false, false},
        {"first run", "", "", false, "", false, false},
    };
    auto place = [](const char* fixture, const fs::path& to) {
        if (std::string(fixture) == "<empty>")
            std::ofstream(to).flush();
        else if (*fixture != '\0')
            fs::copy_file(Fixtures / fixture, to);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        place(c.main, Main());
        place(c.backup, Backup());
        const std::string mainBefore = FileText(Main());
        const std::string backupBefore = FileText(Backup());

        ArchivedClient run(folder_);
        if (c.killedWrite) {
            ArchiveManager writer;
            Engine::AtomicFile::SetBeforeRenameHook([](const fs::path&, const fs::path&) { return false; });
            writer.Save(R"({"ModProbe":{"v":"never renamed"}})", false);
            Engine::AtomicFile::SetBeforeRenameHook({});
        }
        ASSERT_TRUE(run.h->StartUp());
        if (*c.probe != '\0') {
            EXPECT_EQ(run.Doc()->Get("ModProbe.v")->OptString(), c.probe);
        } else {
            EXPECT_FALSE(run.Doc()->Contains("ModProbe"));
        }

        // The end of start-up saved; five quiet seconds later both copies hold the document,
        // and nothing unreadable was lost on the way.
        run.h->clock().Advance(5.5);
        EXPECT_EQ(JObject::OptParse(OpensslDecrypt(Main()))->ToString(), run.Doc()->ToString());
        EXPECT_EQ(JObject::OptParse(OpensslDecrypt(Backup()))->ToString(), run.Doc()->ToString());
        const fs::path mainAside = folder_ / "AllModInfo.unreadable.1";
        const fs::path backupAside = folder_ / "AllModInfo_BackUp.unreadable.1";
        EXPECT_EQ(fs::exists(mainAside), c.mainAside);
        EXPECT_EQ(fs::exists(backupAside), c.backupAside);
        if (c.mainAside) {
            EXPECT_EQ(FileText(mainAside), mainBefore);
        }
        if (c.backupAside) {
            EXPECT_EQ(FileText(backupAside), backupBefore);
        }
    }
}

}  // namespace
