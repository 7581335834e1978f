/*
 * Runs the daily challenge calendar against real config, event, game data and challenge modules,
 * with the wall clock pinned to 20 December 2026. The manager keeps a current and a previous
 * month; the window lays the chosen one over 42 fixed cells and moves the selection, medals and
 * buttons with it. Tests change the data or the clock, then trigger a redraw through a button,
 * RefreshUI or the DailyRefresh event, and read the result from the nodes. In December 2026 the
 * 1st falls on cell 2, so day d sits in cell d + 1 throughout.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "InterfaceFixture.h"
#include "client/Client.h"
#include "client/ClientEvent.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateCheck.h"
#include "engine/ui/Text.h"
#include "foundation/util/WallClock.h"
#include "json/JObject.h"
#include "progress/DailyChallengeManager.h"
#include "progress/GameDataManager.h"
#include "ui/windows/Item_Day.h"
#include "ui/windows/Window_DailyChallenge.h"
#include "ui/windows/WindowEnum.h"

using namespace Engine;

namespace {

constexpr int CalendarId = WindowId(WindowEnum::DailyChallenge);

// Unix seconds for 12:00 UTC on the given date: whole days since 1970-01-01 plus 43200, so 1
// January 1970 gives 43200. Midday keeps the date the same for time zones less than 12 hours away.
int64_t Noon(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
                        std::chrono::day{static_cast<unsigned>(day)}};
    return duration_cast<seconds>(date.time_since_epoch()).count() + 12 * 3600;
}

struct DailyChallengeWindowTest : ::testing::Test, InterfaceFixture {
    Client* client = nullptr;
    // Set by Open; At and the helpers built on it dereference it, so a test opens the calendar
    // before using them.
    Window_DailyChallenge* calendar = nullptr;

    void SetUp() override {
        // Has to come before InitInfo, which sets up the months that the tests expect for this
        // date.
        WallClock::Set(Noon(2026, 12, 20));
        clock.SetFrameSeconds(0.05);
        Node& clientNode = world->CreateNode("Client");
        client = clientNode.Add<Client>();
        // The factory is handed over before PreLoad, after which the modules are used through the
        // client.
        client->SetModuleFactory([](Client& c) {
            c.AddModule(c.Config, std::make_unique<ConfigManager>());
            c.AddModule(c.Event, std::make_unique<EventManager>());
            c.AddModule(c.Game, std::make_unique<GameDataManager>());
            c.AddModule(c.DailyChallenge, std::make_unique<DailyChallengeManager>());
        });
        client->PreLoad();
        // Starts from an empty record, so no day is solved and no medal claimed until a test says
        // so.
        Daily().InitInfo(JObject::New(), [] {});
        Start();
    }
    // The clock override is global; left in place it would carry the 2026 date into tests that run
    // later.
    void TearDown() override { WallClock::UseSystemClock(); }

    DailyChallengeManager& Daily() { return *client->DailyChallenge; }
    Window_DailyChallenge& Open() {
        calendar = manager->Show(CalendarId) ? manager->Get<Window_DailyChallenge>(CalendarId) : nullptr;
        EXPECT_NE(calendar, nullptr);
        // Gives the window time to finish opening before its nodes are read.
        Seconds(1);
        return *calendar;
    }
    Node& At(const std::string& path) {
        Node* n = calendar->Root().Find(path);
        EXPECT_NE(n, nullptr) << path;
        return *n;
    }
    // Cells count from 0 to 41, while the days they show count from 1.
    Node& Cell(int i) { return At("Content/Calendar/Content/Days/Day" + std::to_string(i)); }
    bool Shown(const std::string& path) { return At(path).ActiveSelf(); }
    std::string TextAt(const std::string& path) { return At(path).Get<Text>()->GetText(); }
    std::string CellText(int i) { return Cell(i).Find("Text")->Get<Text>()->GetText(); }
};

}  // namespace

TEST_F(DailyChallengeWindowTest, TheTemplateBindsEveryFieldAndFortyTwoCells) {
    // The check covers every registered window, so problems are filtered by this window's name to
    // keep others from failing the test.
    for (const auto& p : TemplateCheck::CheckRegistry(*manager))
        if (p.find("Window_DailyChallenge") != std::string::npos) ADD_FAILURE() << p;
    // Loads without showing, which is enough for the fields to be bound.
    ASSERT_TRUE(manager->Load(CalendarId));
    auto* w = manager->Get<Window_DailyChallenge>(CalendarId);
    ASSERT_NE(w, nullptr);
    for (PropField* f : w->props.Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
    for (PropField* f : w->Fields()) EXPECT_TRUE(f->IsBound()) << f->Path();
    // Six rows of seven. A 31-day month that starts in the last column needs 6 + 31 = 37 cells,
    // more than five rows hold.
    ASSERT_EQ(w->props.items.size(), 42u);
    for (size_t i = 0; i < w->props.items.size(); ++i)
        for (PropField* f : w->props.items[i].Fields()) EXPECT_TRUE(f->IsBound()) << i << " " << f->Path();
}

TEST_F(DailyChallengeWindowTest, EachMonthFillsTheCellsOfItsWeekdaysAndTheCellsKeepTheirPlaces) {
    Open();
    struct Case {
        bool previous;
        int firstCell, lastCell;
        const char* title;
    };
    // The first case presses Next on the newest month and expects December to stay. December 2026
    // starts on a Tuesday, so it fills cells 2 to 2 + 31 - 1 = 32; November starts on a Sunday and
    // fills 0 to 29.
    const Case cases[] = {{false, 2, 32, "December"}, {true, 0, 29, "November"}, {false, 2, 32, "December"}};
    std::vector<Vec3> places;
    // Taken before any switch, hidden cells included, to show later that hiding a cell does not
    // let the others move up.
    for (int i = 0; i < 42; ++i) places.push_back(Cell(i).LocalPosition());
    for (const Case& c : cases) {
        if (c.previous)
            calendar->BtnPre();
        else
            calendar->BtnNext();
        EXPECT_EQ(TextAt("Content/Calendar/Top/Title"), c.title);
        // With two months kept, one arrow shows at a time: back from December, forward from
        // November.
        EXPECT_EQ(Shown("Content/Calendar/Top/BtnPre"), !c.previous) << c.title;
        EXPECT_EQ(Shown("Content/Calendar/Top/BtnNext"), c.previous) << c.title;
        for (int i = 0; i < 42; ++i) {
            const bool inMonth = i >= c.firstCell && i <= c.lastCell;
            EXPECT_EQ(Cell(i).ActiveSelf(), inMonth) << c.title << " cell " << i;
            if (inMonth) {
                // The cell's offset from the first one, plus 1: in December cell 21 gives 21 - 2 +
                // 1 = 20.
                EXPECT_EQ(CellText(i), std::to_string(i - c.firstCell + 1)) << c.title;
            }
            EXPECT_EQ(Cell(i).LocalPosition(), places[static_cast<size_t>(i)]) << c.title << " cell " << i;
        }
        // The last medal asks for every day, so its number follows the length of the month.
        EXPECT_EQ(TextAt("Content/Medal/3/Text"), c.previous ? "30" : "31");
    }
}

TEST_F(DailyChallengeWindowTest, TappingADayMovesOnlyTheCalendarsSelectionAndAFutureDayTakesNoTap) {
    DailyChallengeMonth& december = *Daily().currentMonth;
    december.GetLevel(5)->completed = true;
    // Puts day 12 on the table, so that a selection which also moved the level being played would
    // be noticed.
    Daily().PlayLevel(december.GetLevel(12));
    ASSERT_EQ(Daily().playingLevel, december.GetLevel(12));
    Open();
    // Today (cell 21) is picked first.
    EXPECT_EQ(Daily().selectedLevel, december.GetLevel(20));
    EXPECT_EQ(TextAt("Content/Bottom/Current/Date"), "December 20");
    EXPECT_EQ(TextAt("Content/Bottom/Current/Tip"), "Unsolved");

    struct Case {
        int cell;
        int selectedDay;
        const char* date;
        const char* tip;
        bool play;
    };
    const Case cases[] = {
        {6, 5, "December 5", "Solved", false},   // a solved day offers a replay
        {27, 5, "December 5", "Solved", false},  // 26 December lies ahead: nothing changes
        {4, 3, "December 3", "Unsolved", true},
    };
    for (const Case& c : cases) {
        // Calls the cell's handler directly, which also reaches the future day and tests the
        // handler's own refusal.
        calendar->props.items[static_cast<size_t>(c.cell)].OnClick();
        EXPECT_EQ(Daily().selectedLevel, december.GetLevel(c.selectedDay)) << c.cell;
        EXPECT_EQ(TextAt("Content/Bottom/Current/Date"), c.date);
        EXPECT_EQ(TextAt("Content/Bottom/Current/Tip"), c.tip);
        EXPECT_EQ(Shown("Content/Bottom/BtnPlay"), c.play);
        EXPECT_EQ(Shown("Content/Bottom/BtnRePlay"), !c.play);
        EXPECT_EQ(Shown("Content/Bottom/Current/Medal"), !c.play);
        // Goes by the selected day, not the clicked cell: after the click on cell 27 the mark must
        // still be on day 5, in cell 6.
        EXPECT_TRUE(Cell(c.selectedDay + 1).Find("Selected")->ActiveSelf());
        EXPECT_EQ(Daily().playingLevel, december.GetLevel(12)) << "the day on the table stays";
    }
    // Colours: the selected day, another day, a future day and the medal of a solved one.
    EXPECT_EQ(Cell(4).Find("Back")->Get<Graphic>()->GetColor(), Item_Day::SelectedBack);
    EXPECT_EQ(Cell(8).Find("Back")->Get<Graphic>()->GetColor(), Item_Day::OtherBack);
    EXPECT_FALSE(Cell(8).Find("Selected")->ActiveSelf());
    EXPECT_EQ(Cell(8).Find("Text")->Get<Graphic>()->GetColor(), Item_Day::PlayableDay);
    // Cell 27 is 26 December, six days ahead of the pinned date: no back plate, and the text in
    // the future colour.
    EXPECT_FALSE(Cell(27).Find("Back")->ActiveSelf());
    EXPECT_EQ(Cell(27).Find("Text")->Get<Graphic>()->GetColor(), Item_Day::FutureDay);
    EXPECT_TRUE(Cell(6).Find("Medal")->ActiveSelf());
    EXPECT_FALSE(Cell(4).Find("Medal")->ActiveSelf());
}

TEST_F(DailyChallengeWindowTest, ANewDayInsideTheMonthOpensTomorrowsCellOfTheOpenCalendar) {
    DailyChallengeMonth& december = *Daily().currentMonth;
    Open();
    // Cell 22 is 21 December, still tomorrow at this point.
    EXPECT_EQ(Cell(22).Find("Text")->Get<Graphic>()->GetColor(), Item_Day::FutureDay);
    WallClock::Set(Noon(2026, 12, 21));
    // The clock is moved first, because the redraw set off by this event judges the days by the
    // current date.
    client->Event->Dispatch(ClientEvent::DailyRefresh);
    EXPECT_EQ(Cell(22).Find("Text")->Get<Graphic>()->GetColor(), Item_Day::PlayableDay);
    EXPECT_TRUE(Cell(22).Find("Back")->ActiveSelf());
    // The colour alone would not prove the day is open, so it is also selected.
    calendar->props.items[22].OnClick();
    EXPECT_EQ(Daily().selectedLevel, december.GetLevel(21));
    EXPECT_EQ(TextAt("Content/Bottom/Current/Date"), "December 21");
}

TEST_F(DailyChallengeWindowTest, MedalLightsFollowTheClaimsAndCoversShowAClaimAtTheNextRedraw) {
    DailyChallengeMonth& december = *Daily().currentMonth;
    // One short of the ten that light the first medal.
    for (int d = 1; d <= 9; ++d) december.GetLevel(d)->completed = true;
    Open();
    for (const char* light : {"Content/Medal/1/Light", "Content/Medal/2/Light", "Content/Medal/3/Light"})
        EXPECT_FALSE(Shown(light)) << light;
    EXPECT_NEAR(At("Content/Medal/Progress").Get<Slider>()->Value(), 9.0f / 31.0f, 1e-5);

    december.GetLevel(10)->completed = true;
    // Setting completed changes the data alone; the window shows it after a redraw.
    calendar->RefreshUI(december);
    EXPECT_TRUE(Shown("Content/Medal/1/Light"));
    EXPECT_FALSE(Shown("Content/Medal/2/Light"));
    EXPECT_EQ(At("Content/Medal/1/Cover").LocalPosition(), (Vec3{0, 22, 0}));

    // Ten solved days do not reach the second medal, so this press must claim nothing.
    calendar->BtnMedal(2);
    EXPECT_FALSE(december.IsRewarded(2));
    calendar->BtnMedal(1);
    EXPECT_TRUE(december.IsRewarded(1));
    EXPECT_EQ(At("Content/Medal/1/Cover").LocalPosition(), (Vec3{0, 22, 0})) << "redrawn only later";
    calendar->RefreshUI(december);
    // The light marks a medal that can be claimed, so it goes out again once the claim is made.
    EXPECT_FALSE(Shown("Content/Medal/1/Light"));
    // A claimed medal's cover is moved aside from (0, 22) to (35, 12) and turned by -25 degrees,
    // while the unclaimed second one keeps its place.
    EXPECT_EQ(At("Content/Medal/1/Cover").LocalPosition(), (Vec3{35, 12, 0}));
    EXPECT_FLOAT_EQ(At("Content/Medal/1/Cover").LocalRotationZ(), -25.0f);
    EXPECT_EQ(At("Content/Medal/2/Cover").LocalPosition(), (Vec3{0, 22, 0}));
}

TEST_F(DailyChallengeWindowTest, OpeningMarksTodayShownAndANewMonthRedrawsTheOpenCalendar) {
    EXPECT_FALSE(Daily().isTodayShow);
    Open();
    EXPECT_TRUE(Daily().isTodayShow);
    // Leaves the calendar on November, a month that drops out when January begins, so the refresh
    // has to move the selection too.
    calendar->BtnPre();
    EXPECT_EQ(Daily().selectedMonth, Daily().previousMonth.get());

    WallClock::Set(Noon(2027, 1, 1));
    client->Event->Dispatch(ClientEvent::DailyRefresh);
    // The flag is cleared for the new day even though the calendar is already open.
    EXPECT_FALSE(Daily().isTodayShow);
    EXPECT_EQ(TextAt("Content/Calendar/Top/Title"), "January");
    EXPECT_EQ(Daily().selectedMonth, Daily().currentMonth.get());
    // 1 January 2027 is a Friday; every cell names a day of a month still kept.
    EXPECT_EQ(CellText(5), "1");
    EXPECT_FALSE(Cell(4).ActiveSelf());
    for (size_t i = 0; i < calendar->props.items.size(); ++i) {
        const DailyChallengeLevel* day = calendar->props.items[i].Info;
        // Cells outside the month may carry no day. The ones that do must name January, so none
        // still points into the month shown before.
        if (day != nullptr) {
            EXPECT_EQ(day->month, 1) << i;
        }
    }
    calendar->BtnPre();
    // December has moved from current to previous month, which is why one step back from January
    // reaches it.
    EXPECT_EQ(TextAt("Content/Calendar/Top/Title"), "December");
}
