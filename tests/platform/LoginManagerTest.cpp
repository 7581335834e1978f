#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlatformHarness.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "json/JArray.h"
#include "foundation/security/StoredSettingsAES.h"
#include "platform/LoginManager.h"
#include "platform/ZUVBridgeReceiver.h"
#include "platform/ZUVCallbackRegistry.h"
#include "platform/ZUVManager.h"

namespace {

// Puts the id into a scenario whose sign-in succeeds. Backslashes and quotes are escaped to keep
// the JSON readable: the four characters C:\x go in as C:\\x and parse back to the four.
std::string SignInScenario(const std::string& userId) {
    std::string escaped;
    for (char c : userId) {
        if (c == '\\' || c == '"') escaped += '\\';
        escaped += c;
    }
    return R"({"SignIn": {"Outcome": "success", "UserID": ")" + escaped + R"("}})";
}

// Signs in and steps until the answer; -1 when none came.
int SignIn(PlatformHarness& h) {
    int result = -1;
    h.client().Login->SignIn(LoginType::Google, [&](bool ok) { result = ok ? 1 : 0; });
    // Gives up after 120 frames, so a lost callback ends as -1 in the caller's comparison and not
    // as a hang.
    h.StepUntil([&] { return result >= 0; }, 120);
    return result;
}

TEST(LoginManagerTest, OnlyAUserIdThatIsASafeFolderNameSignsIn) {
    struct Row {
        std::string id;
        bool accepted;
        std::string stored;
    };
    // The length limit lies between 128 characters, which pass, and 129, which do not. Spaces are
    // dropped and not refused: " spaced id " is kept as "spacedid", while "   " leaves nothing and
    // fails like the empty id.
    const std::vector<Row> rows = {
        {"../x", false, ""},
        {"..", false, ""},
        {"a/b", false, ""},
        {"C:\\x", false, ""},
        {"", false, ""},
        {"   ", false, ""},
        {"é", false, ""},
        {std::string(129, 'a'), false, ""},
        {"ok_ID-1", true, "ok_ID-1"},
        {std::string(128, 'z'), true, std::string(128, 'z')},
        {" spaced id ", true, "spacedid"},
    };
    for (const Row& row : rows) {
        // Declared before the harness, so that it takes in the lines of start-up and outlives the
        // client.
        Engine::LogCapture log;
        PlatformHarness h(SignInScenario(row.id));
        ASSERT_TRUE(h.StartUp());
        EXPECT_EQ(SignIn(h), row.accepted ? 1 : 0) << row.id;
        LoginManager& login = *h.client().Login;
        EXPECT_EQ(login.IsLoggedIn(), row.accepted) << row.id;
        // Each harness points the settings at a new folder, so an id accepted in one row cannot be
        // read back in the next.
        EXPECT_EQ(StoredSettingsAES::GetString("UserID"), row.stored) << row.id;
        EXPECT_EQ(login.GetLoginType(), row.accepted ? LoginType::Google : LoginType::None) << row.id;
        // A refused id drops the rest of the answer with it: no email and no login type are kept.
        EXPECT_EQ(StoredSettingsAES::GetString("Email"), row.accepted ? "player@example.com" : "") << row.id;
        EXPECT_TRUE(log.Contains(row.accepted ? "[Tip] Sign In Success" : "[Tip] Sign In Failed")) << row.id;
        // Accepted or not, the id must stay out of the log. Very short ids and the three blanks
        // are left out because ordinary lines could contain them; the empty one would be found in
        // every line.
        if (row.id.size() >= 3 && row.id != "   ") {
            for (const auto& line : log.Lines()) EXPECT_EQ(line.find(row.id), std::string::npos) << line;
        }
    }
}

TEST(LoginManagerTest, TheUserIdIsKeptWithoutSpacesAndAStoredBadOneSignsOut) {
    PlatformHarness h;
    ASSERT_TRUE(h.StartUp());
    LoginManager& login = *h.client().Login;
    EXPECT_FALSE(login.IsLoggedIn());
    EXPECT_TRUE(login.SetUserId(" ab c "));
    EXPECT_EQ(login.GetUserId(), "abc");
    EXPECT_EQ(StoredSettingsAES::GetString("UserID"), "abc");
    EXPECT_EQ(LoginManager().GetUserId(), "abc");
    // A refusal leaves the earlier id in place.
    EXPECT_FALSE(login.SetUserId("../x"));
    EXPECT_EQ(login.GetUserId(), "abc");

    Engine::LogCapture log;
    // Written past SetUserId, which would have refused it, so that a new manager has to detect the
    // bad id when it reads the settings.
    StoredSettingsAES::SetString("UserID", "../x");
    LoginManager fresh;
    EXPECT_EQ(fresh.GetUserId(), "");
    EXPECT_FALSE(fresh.IsLoggedIn());
    EXPECT_TRUE(log.Contains("The stored user id is no safe folder name"));
    // The bad value is erased as well, so the next start does not meet it again.
    EXPECT_EQ(StoredSettingsAES::GetString("UserID"), "");
}

TEST(LoginManagerTest, AnAnswerWithoutEmailStoresAnEmptyOne) {
    // The outcome "none" leaves the request open, so that the test can send its own answer below.
    PlatformHarness h(R"({"SignIn": {"Outcome": "none"}})");
    ASSERT_TRUE(h.StartUp());
    // An older email has to be there first; otherwise the empty one below could also mean that
    // nothing was written.
    StoredSettingsAES::SetString("Email", "old@example.com");
    int result = -1;
    h.client().Login->SignIn(LoginType::Apple, [&](bool ok) { result = ok ? 1 : 0; });
    // Read straight after SignIn, while its callback is still the last one registered, because the
    // answer must carry the id of this request.
    const int32_t id = h.client().ZUV->Registry()->LastCallbackId();
    auto* receiver = h.world().CreateNode("Receiver").Add<ZUVBridgeReceiver>();
    // An answer is the callback id, a bar and a JSON object; for id 7 it would begin with
    // 7|{"Status":true.
    receiver->OnSendCallback(std::to_string(id) + R"(|{"Status":true,"UserID":"u1"})");
    ASSERT_TRUE(h.StepUntil([&] { return result >= 0; }, 10));
    EXPECT_EQ(result, 1);
    LoginManager& login = *h.client().Login;
    EXPECT_EQ(login.GetUserId(), "u1");
    EXPECT_EQ(login.GetEmail(), "");
    EXPECT_EQ(LoginManager().GetEmail(), "");
    EXPECT_EQ(login.GetNickName(), "");
    // The settings keep the type as a number, 2 for Apple, so renumbering the enum would change
    // the meaning of values already stored.
    EXPECT_EQ(StoredSettingsAES::GetInt("LoginType"), 2);
    EXPECT_EQ(h.Calls("signIn").at(0)->OptArray("args")->At(0)->AsString(), "Apple");
}

TEST(LoginManagerTest, SigningOutLetsTheCallerSaveWhileStillSignedIn) {
    for (const char* outcome : {"success", "failed"}) {
        Engine::LogCapture log;
        PlatformHarness h(std::string(R"({"SignOut": {"Outcome": ")") + outcome + R"("}})");
        ASSERT_TRUE(h.StartUp());
        ASSERT_EQ(SignIn(h), 1);
        LoginManager& login = *h.client().Login;
        std::string idAtPreDone;
        int result = -1;
        // The second callback runs only when the sign-out succeeds, and before the login is
        // cleared, so it still reads the id. After a failure it is not called, idAtPreDone stays
        // empty and the player remains signed in.
        login.SignOut([&](bool ok) { result = ok ? 1 : 0; }, [&] { idAtPreDone = login.GetUserId(); });
        ASSERT_TRUE(h.StepUntil([&] { return result >= 0; }, 120));
        const bool success = std::string(outcome) == "success";
        EXPECT_EQ(result, success ? 1 : 0);
        EXPECT_EQ(idAtPreDone, success ? "standin_player" : "");
        EXPECT_EQ(login.IsLoggedIn(), !success);
        EXPECT_EQ(LoginManager().GetUserId(), success ? "" : "standin_player");
        EXPECT_EQ(login.GetEmail(), success ? "" : "player@example.com");
        EXPECT_EQ(login.GetLoginType(), success ? LoginType::None : LoginType::Google);
        EXPECT_TRUE(log.Contains(success ? "[Tip] Sign Out Success" : "[Tip] Sign Out Failed"));
    }
}

TEST(LoginManagerTest, WhoThePlayerIsReachesNeitherTheLogNorTheTrace) {
    Engine::LogCapture log;
    {
        PlatformHarness h;
        ASSERT_TRUE(h.StartUp());
        ASSERT_EQ(SignIn(h), 1);
        // Lines may still be buffered, so the trace is flushed before the file is read.
        h.sdk().Trace().Flush();
        const std::string trace = *Engine::AtomicFile::ReadAllText(h.TracePath());
        // These must match what the default scenario answers with; if its texts change, the
        // searches find nothing and prove nothing.
        for (const char* personal : {"standin_player", "player@example.com", "Stand-in Player"}) {
            EXPECT_EQ(trace.find(personal), std::string::npos) << personal;
            for (const auto& line : log.Lines()) EXPECT_EQ(line.find(personal), std::string::npos) << line;
        }
    }
}

}  // namespace
