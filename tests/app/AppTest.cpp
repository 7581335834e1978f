/*
 * Starts the built game as a child process and judges it from outside, by its exit status, the
 * text it prints and the pixels of the screenshots it writes. Klondike() and KlondikeStdout()
 * return a RunResult; Png loads a screenshot back, and Near() compares single points of it with an
 * expected colour. The fixture gives a test an emptied folder named after it, and DataDir() sends
 * the game's data below it, so several runs within one test share their saved data.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

const std::filesystem::path Game = std::filesystem::path(KL_BINARY_DIR) / "klondike";

struct RunResult {
    // Stays -1 when the command could not be started or did not exit normally, so a check for 0 or
    // 2 then fails.
    int status = -1;
    std::string output;
};

// Runs the game with the dummy video driver forced, as on a machine without a display.
RunResult Klondike(const std::string& args, const char* errors = "2>&1") {
    // The shell splits this string at spaces: args may hold several options, but a path inside it
    // must contain no spaces or shell characters.
    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + Game.string() + " " + args + " " + errors;
    RunResult r;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    // The pipe is read to its end before pclose(), because closing it early could stop a child
    // that is still writing. Appending by length also keeps zero bytes.
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    const int status = pclose(p);
    // pclose() returns a wait status, not the exit code, so the code has to be unpacked before a
    // test can compare it with 1 or 2.
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The same run, keeping only what it writes on standard output.
RunResult KlondikeStdout(const std::string& args) { return Klondike(args, "2>/dev/null"); }

struct Rgb {
    int r, g, b;
};

// Owns its surface, so it must not be copied: both destructors would free it. s is null when the
// file is missing or cannot be decoded; test it before calling AtCanvas().
struct Png {
    SDL_Surface* s = nullptr;
    explicit Png(const std::filesystem::path& file) {
        if (SDL_Surface* raw = IMG_Load(file.string().c_str())) {
            // Whatever format the file had, the bytes now lie as R, G, B, A in memory on any
            // machine, which is the order AtCanvas() reads.
            s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    ~Png() { SDL_FreeSurface(s); }
    // Canvas units from the lower-left corner, the canvas being the picture (reference sizes).
    Rgb AtCanvas(int x, int y) const {
        // Surface rows run from the top, canvas rows from the bottom. In a picture 1920 high,
        // canvas (60, 60) is row 1920 - 1 - 60 = 1859, byte 240 of that row. Rows are pitch bytes
        // apart, as they may be padded. Nothing checks the range: x and y must lie inside the
        // picture.
        const auto* p = static_cast<const Uint8*>(s->pixels) + (s->h - 1 - y) * s->pitch + x * 4;
        return {p[0], p[1], p[2]};
    }
};

bool Near(Rgb c, int r, int g, int b, int tolerance = 4) {
    return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

struct AppTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("klondike_app_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run left, so that an old screenshot cannot pass for a
        // new one.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string DataDir() const { return "--data-dir " + (dir / "data").string(); }
};

}  // namespace

TEST_F(AppTest, HeadlessScreenshotShowsTheSceneWhereItsTemplatePutsIt) {
    struct Case {
        int w, h;
        const char* orientation;
    };
    for (const Case c : {Case{1080, 1920, "portrait"}, Case{1920, 1080, "landscape"}}) {
        // One file per orientation: if the second run wrote nothing, the first picture could not
        // stand in for it.
        const auto shot = dir / (std::string(c.orientation) + ".png");
        const RunResult r = Klondike("--showcase --headless --frames 60 --screenshot " + shot.string() + " --size " + std::to_string(c.w) + "x" +
                               std::to_string(c.h) + " " + DataDir());
        ASSERT_EQ(r.status, 0) << r.output;
        Png png(shot);
        // An ASSERT rather than an EXPECT, since the lines below dereference the surface.
        ASSERT_TRUE(png.s) << "no PNG at " << shot;
        EXPECT_EQ(png.s->w, c.w);
        EXPECT_EQ(png.s->h, c.h);
        // The red mark: 80 x 80 at (20, 20) from the lower-left corner.
        EXPECT_TRUE(Near(png.AtCanvas(60, 60), 255, 0, 0)) << c.orientation;
        EXPECT_TRUE(Near(png.AtCanvas(21, 21), 255, 0, 0)) << c.orientation;
        // The wide tolerance makes this negative check stricter: even a dulled red such as (200,
        // 50, 50) five units above the mark fails it.
        EXPECT_FALSE(Near(png.AtCanvas(60, 105), 255, 0, 0, 60)) << c.orientation << ": the mark ends at 100";
        // White at half alpha over black: grey.
        EXPECT_TRUE(Near(png.AtCanvas(160, 60), 128, 128, 128, 3)) << c.orientation;
        // The white label on black at (220, 20) sized 320 x 80: drawn text, and black around it.
        int white = 0;
        // Stays five units inside the label's box, giving 310 x 70 = 21700 points. More than 400
        // bright ones show that text was drawn; fewer than 10850 show that the box was not simply
        // filled.
        for (int y = 25; y < 95; ++y)
            for (int x = 225; x < 535; ++x) {
                const Rgb p = png.AtCanvas(x, y);
                if (p.r > 200 && p.g > 200 && p.b > 200) ++white;
            }
        EXPECT_GT(white, 400) << c.orientation << ": the label's letters";
        EXPECT_LT(white, 310 * 70 / 2) << c.orientation << ": not a white block";
        EXPECT_TRUE(Near(png.AtCanvas(224, 24), 0, 0, 0)) << c.orientation;
    }
}

TEST_F(AppTest, AWindowUnderAVirtualDisplayShowsTheSceneScaledToIt) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // Klondike() would force the dummy video driver, so the command is built here without it. The
    // virtual screen of 1280 x 1024 has room for the whole 540 x 960 window.
    const auto shot = dir / "window.png";
    // The display's GL driver leaks a few blocks of its own at exit, which LeakSanitizer would
    // report under the sanitizer build; the game's own leaks are checked by the headless runs.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x1024x24' " + Game.string() +
                                " --showcase --frames 30 --size 540x960 --screenshot " + shot.string() + " " + DataDir() + " >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    Png png(shot);
    ASSERT_TRUE(png.s);
    EXPECT_EQ(png.s->w, 540);
    EXPECT_EQ(png.s->h, 960);
    // Half the reference size: the red mark at canvas (60, 60) is at pixel (30, 30) from below.
    EXPECT_TRUE(Near(png.AtCanvas(30, 30), 255, 0, 0, 8));
    // Canvas (160, 60), the half-transparent white, halved in the same way.
    EXPECT_TRUE(Near(png.AtCanvas(80, 30), 128, 128, 128, 8));
}

TEST_F(AppTest, FlagsAnswerAndBadOnesAreRefused) {
    RunResult r = Klondike("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("--screenshot FILE"), std::string::npos);
    r = Klondike("--version");
    EXPECT_EQ(r.status, 0);
    // rfind() with position 0 matches only at the start, so the version line must come first in
    // the output.
    EXPECT_EQ(r.output.rfind("klondike ", 0), 0u) << r.output;
    r = Klondike("--frames zero");
    // Exit code 2 means the input was refused; a script that runs but has a failing action ends
    // with 1, as a later test checks.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("--frames takes a whole number"), std::string::npos) << r.output;
    r = Klondike("--bogus");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.output.find("unknown option: --bogus"), std::string::npos);
}

TEST_F(AppTest, HeadlessRunKeepsItsDataWhereToldAndLogsOnlyWhenAsked) {
    RunResult r = Klondike("--headless --frames 3 --seed 7 " + DataDir());
    ASSERT_EQ(r.status, 0) << r.output;
    // SetUp() creates only the parent folder, so the game must have made this one itself.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "data"));
    EXPECT_EQ(r.output.find("[App]"), std::string::npos) << r.output;
    r = Klondike("--headless --frames 3 --log " + DataDir());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("[App] Ran 3 frames"), std::string::npos) << r.output;
    // A screenshot that cannot be written is logged (errors are, even without --log), and the
    // run still ends well.
    { FILE* f = std::fopen((dir / "blocker").c_str(), "w"); std::fclose(f); }
    // The parent of x.png is an ordinary file, so opening it fails whatever the user's permissions
    // are, even for root.
    r = Klondike("--headless --frames 2 --screenshot " + (dir / "blocker" / "x.png").string() + " " + DataDir());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("x.png"), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "blocker" / "x.png"));
}

TEST_F(AppTest, TheWholeLogGoesToStandardErrorAndAScriptEndsWithOneSummaryLine) {
    // Standard error is discarded here. The [App] line that --log prints must therefore be
    // missing, though the merged output of the test above contains it.
    RunResult r = KlondikeStdout("--headless --frames 3 --log " + DataDir());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(r.output.find("[App]"), std::string::npos) << r.output;

    // Binary mode and an explicit length write the bytes unchanged, zeros included.
    const auto write = [this](const char* name, const std::string& text) {
        std::FILE* f = std::fopen((dir / name).c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        return (dir / name).string();
    };
    const std::string script = write("script.jsonl", "{\"action\":\"settle\"}\n{\"action\":\"fly\"}\n");
    r = KlondikeStdout("--headless --script " + script + " " + DataDir());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("script: 2 actions, 1 failed, first failure at line 2"), std::string::npos) << r.output;

    // Without a length the string would end at the first zero byte, after 9 characters. The 13
    // covers the 12 bytes spelled out and the literal's closing zero.
    const std::string binary = write("script.bin", std::string("{\"action\"\0\x01\xff", 13));
    r = Klondike("--headless --script " + binary + " " + DataDir());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("is not a text file"), std::string::npos) << r.output;
}
