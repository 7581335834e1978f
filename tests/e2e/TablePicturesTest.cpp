#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "E2eRun.h"
#include "Scripts.h"
#include "engine/ui/HeadlessTexture.h"
#include "table/Boards.h"

using namespace Scripts;
namespace fs = std::filesystem;

namespace {

struct Shape {
    int w, h;
    const char* name;
};

// Pictures of the table as a player sees it, on phones and tablets held either way, in both
// hands: dealt with three cards drawn, and with a column of thirteen face-up cards. With
// KL_TABLE_SHOTS set they are written there (the pictures under docs/ come from this).
TEST(TablePictures, EveryShapeAndHandIsDrawn) {
    const Shape shapes[] = {{450, 1050, "9x21"}, {450, 800, "9x16"}, {600, 800, "3x4"},
                            {1050, 450, "21x9"}, {800, 450, "16x9"}, {800, 600, "4x3"}};
    const char* out = std::getenv("KL_TABLE_SHOTS");
    for (const Shape& s : shapes) {
        for (bool left : {false, true}) {
            for (bool column : {false, true}) {
                E2eRun run;
                auto game = JObject::New();
                game->Set("IsLeftHandSet", left);
                if (column) game->Set("DataInMatch", ToJson(Boards::ThirteenUp()));
                run.WriteSave(SaveOf(game));
                const std::string name = std::string("table-") + (s.w < s.h ? "portrait" : "landscape") + "-" +
                                         (left ? "left" : "right") + "-" + s.name + "-" + (column ? "column" : "dealt") +
                                         ".png";
                const fs::path file = (out ? fs::path(out) : run.Folder()) / name;
                std::vector<std::string> script{Settle, Scripts::CloseGuide};
                if (!column) script.insert(script.end(), {Stock, Stock, Stock});
                script.insert(script.end(), {Settle, R"({"action":"screenshot","file":")" + file.string() + R"("})", Quit});
                ASSERT_EQ(run.Run(script, std::nullopt, std::make_pair(s.w, s.h)), 0) << name;
                const auto size = Engine::HeadlessTexture::ReadPngSize(file);
                ASSERT_TRUE(size) << name;
                EXPECT_EQ(size->width, s.w) << name;
                EXPECT_EQ(size->height, s.h) << name;
            }
        }
    }
}

}  // namespace
