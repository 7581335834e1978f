/*
 * Checks which translation a key shows and where the language comes from: a language fixed in the
 * configuration, or else the locale variables of the process. Each test builds a small database
 * into a folder of its own and, where it needs one, starts a client with only the localization and
 * configuration modules on it. Localize is then asked as the game would ask it. The language is
 * worked out at each call, so the tests switch it between calls on one client. The locale
 * variables are shared by the process and are cleared before each test and restored after it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/DataBase.h"
#include "client/GameUtil.h"
#include "client/LocalizationManager.h"
#include "client/UITextToLocal.h"
#include "dbbuild/DbBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "json/JObject.h"

namespace fs = std::filesystem;

namespace {

const fs::path SourceDir = KL_SOURCE_DIR;

// The locale variables as a test sets them; the process's own come back afterwards.
class LocaleEnv {
public:
    // The constructor and destructor rely on this order: saved_[i] belongs to Names[i].
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    LocaleEnv() {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // nullopt marks a variable that was not set, which is not the same as one set to an
            // empty text. The value is copied because unsetenv follows.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~LocaleEnv() {
        for (size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i])
                setenv(Names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(Names[i]);
        }
    }
    // A null value removes the variable. Nothing is recorded here, so a LocaleEnv has to be alive
    // for the old value to come back.
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

class LocalizationTest : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests that run side by side out of each other's
        // folder.
        folder_ = fs::temp_directory_path() / ("kl-local-" + std::string(test->name()) + "-" + std::to_string(getpid()));
        fs::remove_all(folder_);
        // Read before a client exists, since the configuration it loads may switch the log.
        logWasEnabled_ = Engine::Log::IsEnabled();
        DbBuilder builder;
        // A failed build is fatal in SetUp, so the test body does not run against a missing
        // database.
        ASSERT_TRUE(builder.Build(SourceDir / "assets/data/schema.sql",
                                  DbBuilder::Sources(SourceDir / "tests/client/fixtures/localization"),
                                  folder_ / "data/GameData.db"));
    }
    void TearDown() override {
        // The client reads its database from the folder, so the world that owns the client goes
        // before the folder does.
        world_.reset();
        fs::remove_all(folder_);
        // The configuration's log switch must not reach the next test.
        Engine::Log::SetEnabled(logWasEnabled_);
    }

    // A client with the first two modules, preloaded; the tables come from `dataBase`, or from
    // the world's asset folder when that is empty.
    Client& Preloaded(const fs::path& dataBase = {}) {
        // Meant for one call in a test: the assignment would build the new world while the old one
        // and its client still live.
        world_ = std::make_unique<Engine::World>();
        world_->Assets().SetRootFolder(dataBase.empty() ? folder_ : SourceDir / "assets");
        Client* client = world_->CreateNode("Client").Add<Client>();
        // The factory and the database path take effect in PreLoad, so both are set before it.
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Localization, std::make_unique<LocalizationManager>());
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
        });
        if (!dataBase.empty()) client->SetDataBasePath(dataBase);
        client->PreLoad();
        // The world owns the client; the reference ends with world_.
        return *client;
    }
    static void FixLanguage(Client& client, int code) {
        // Replaces the whole configuration with this single setting. No reload is needed; the next
        // lookup already uses it.
        auto config = JObject::New();
        config->Set("FixedLanguage", code);
        client.Config->SetConfig(config);
    }
    fs::path DataBasePath() const { return folder_ / "data/GameData.db"; }

    // Declared first, so it is destroyed last: the variables change back only after the world is
    // gone.
    LocaleEnv env_;
    bool logWasEnabled_ = true;
    fs::path folder_;
    std::unique_ptr<Engine::World> world_;
};

TEST_F(LocalizationTest, TheColumnFollowsTheFixedLanguageElseTheDevice) {
    Client& client = Preloaded(DataBasePath());
    ASSERT_EQ(client.Localization->TextCount(), 3u);
    struct Case {
        int fixed;
        const char* lang;
        const char* key;
        const char* shown;
    };
    // With 43 the text follows LANG; with the other codes LANG has no say, as {23, "ja_JP.UTF-8"}
    // shows the Korean text. A device language without a column, such as French, shows the English
    // key. Keys are matched by case: "Play" has a row, "play" has none and comes back as it is.
    const std::vector<Case> cases = {
        {43, "ja_JP.UTF-8", "Play", "プレイ"},
        {43, "fr_FR.UTF-8", "Play", "Play"},
        {43, "zh_CN.UTF-8", "Play", "开始"},
        {43, "zh_TW.UTF-8", "Play", "開始"},
        {43, "ko_KR.UTF-8", "Score:{0}", "점수:{0}"},
        {23, "ja_JP.UTF-8", "Play", "플레이"},
        {41, "en_US.UTF-8", "Play", "開始"},
        {6, "en_US.UTF-8", "Score:{0}", "得分:{0}"},
        {15, "ja_JP.UTF-8", "Play", "Play"},
        // An empty cell shows the English key, not another Chinese column.
        {43, "zh_TW.UTF-8", "Loading", "Loading"},
        {43, "zh_CN.UTF-8", "Loading", "加载中"},
        {22, "ko_KR.UTF-8", "Loading", "読み込み中"},
        // No row: the key itself.
        {43, "ja_JP.UTF-8", "1234", "1234"},
        {22, "ja_JP.UTF-8", "play", "play"},
    };
    for (const auto& c : cases) {
        // One client serves all cases, so a language remembered from the case before would show up
        // as a wrong text.
        FixLanguage(client, c.fixed);
        LocaleEnv::Set("LANG", c.lang);
        EXPECT_EQ(GameUtil::Localize(c.key), c.shown) << c.fixed << " " << c.lang << " " << c.key;
    }
}

TEST_F(LocalizationTest, DeviceLanguageFromTheLocale) {
    struct Case {
        const char* locale;
        int code;
    };
    // The encoding behind the dot does not matter. For Chinese, a script named in the locale wins
    // over the territory: "zh-Hant-CN" is traditional although CN alone means simplified. A bare
    // "zh" has a code of its own, and "C" and "POSIX" count as English.
    const std::vector<Case> cases = {
        {"ja_JP.UTF-8", LocalizationManager::Japanese},
        {"ja", LocalizationManager::Japanese},
        {"ko_KR.eucKR", LocalizationManager::Korean},
        {"zh_CN.UTF-8", LocalizationManager::ChineseSimplified},
        {"zh_SG", LocalizationManager::ChineseSimplified},
        {"zh_TW.Big5", LocalizationManager::ChineseTraditional},
        {"zh_HK.UTF-8", LocalizationManager::ChineseTraditional},
        {"zh-Hant-CN", LocalizationManager::ChineseTraditional},
        {"zh-Hans", LocalizationManager::ChineseSimplified},
        {"zh", LocalizationManager::Chinese},
        {"en_GB.UTF-8", LocalizationManager::English},
        {"C.UTF-8", LocalizationManager::English},
        {"POSIX", LocalizationManager::English},
        {"fr_FR.UTF-8@euro", LocalizationManager::Unknown},
        {"", LocalizationManager::Unknown},
    };
    for (const auto& c : cases) EXPECT_EQ(LocalizationManager::LanguageOfLocale(c.locale), c.code) << c.locale;

    // LC_ALL over LC_MESSAGES over LANG; an empty one does not count.
    struct Env {
        const char* all;
        const char* messages;
        const char* lang;
        int code;
    };
    // A null leaves the variable unset, while "" sets it to nothing. Both are passed over: in the
    // third row the first two are empty, so LANG decides and gives simplified Chinese.
    const std::vector<Env> envs = {
        {"ja_JP", "ko_KR", "zh_CN", LocalizationManager::Japanese},
        {nullptr, "ko_KR", "zh_CN", LocalizationManager::Korean},
        {"", "", "zh_CN", LocalizationManager::ChineseSimplified},
        {nullptr, nullptr, nullptr, LocalizationManager::Unknown},
    };
    for (const auto& e : envs) {
        // All three are written in each round, so no value of the row before remains.
        LocaleEnv::Set("LC_ALL", e.all);
        LocaleEnv::Set("LC_MESSAGES", e.messages);
        LocaleEnv::Set("LANG", e.lang);
        // A null pointer must not be streamed as text, hence the dash.
        EXPECT_EQ(LocalizationManager::DeviceLanguage(), e.code) << (e.all ? e.all : "-") << " "
                                                                 << (e.messages ? e.messages : "-");
    }
}

TEST_F(LocalizationTest, KeysComeBackUnchangedUntilTheClientCanTranslate) {
    // Set before the first lookup, so that the untranslated answer is due to the missing client
    // and not to the language.
    LocaleEnv::Set("LANG", "ja_JP.UTF-8");
    // Holds only if the test before has destroyed its client, which TearDown does along with the
    // world.
    ASSERT_EQ(Client::Inst, nullptr);
    EXPECT_EQ(GameUtil::Localize("Play"), "Play");
    // The tables are opened from the asset folder before the first module's PreLoad.
    Preloaded();
    EXPECT_EQ(GameUtil::Localize("Play"), "プレイ");
}

TEST_F(LocalizationTest, MarkedTextsShowTheirKeysTranslationEachTimeTheyShow) {
    Client& client = Preloaded(DataBasePath());
    FixLanguage(client, 22);
    Engine::Node& label = world_->CreateNode("Label");
    // This component is what marks an element for translation; the second node goes without it.
    label.Add<UITextToLocal>();
    Engine::Node& free = world_->CreateNode("Free");

    std::string text = "Play";
    // The text is passed by reference and rewritten in place. The first showing also stores what
    // it held as the key.
    UITextToLocal::OnTextShown(label, text);
    EXPECT_EQ(text, "プレイ");
    ASSERT_TRUE(label.Get<UITextToLocal>()->Key());
    EXPECT_EQ(*label.Get<UITextToLocal>()->Key(), "Play");

    // Shown again in another language: translated from the remembered key, not from what the
    // element held meanwhile.
    FixLanguage(client, 23);
    // Goes in holding the Japanese text, which is no key. The Korean result can only come from the
    // stored "Play".
    UITextToLocal::OnTextShown(label, text);
    EXPECT_EQ(text, "플레이");

    std::string score = "Play";
    // Without the component the text stays, although "Play" has a translation.
    UITextToLocal::OnTextShown(free, score);
    EXPECT_EQ(score, "Play");

    // Switched off, the component leaves the text alone: neither the stored key nor a new lookup
    // replaces "12".
    label.Get<UITextToLocal>()->SetEnabled(false);
    text = "12";
    UITextToLocal::OnTextShown(label, text);
    EXPECT_EQ(text, "12");
}

}  // namespace
