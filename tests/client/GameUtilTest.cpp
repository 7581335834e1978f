/*
 * Checks the text and time helpers: durations, month names, scaled prices, placeholder patterns
 * and the bounds of the local day. Most tests run a table of inputs through a function that needs
 * no setup. The clock tests change the time zone and the wall clock, which the whole process
 * shares, so their fixture puts both back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "foundation/util/DateTimeExt.h"
#include "foundation/util/WallClock.h"

namespace {

TEST(GameUtilTest, FormatDuration) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Fractions of a second are cut, not rounded: 3599.9 stays "59:59". The hour field appears
    // from 3600 on and grows past two digits instead of turning into days: 360000 / 3600 = 100
    // hours.
    const std::vector<Case> cases = {
        {0, "00:00"},       {59, "00:59"},          {61.7, "01:01"},     {307, "05:07"},
        {3599, "59:59"},    {3600, "01:00:00"},     {3723, "01:02:03"},  {3599.9, "59:59"},
        {360000, "100:00:00"}, {86399, "23:59:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtil::FormatDuration(c.seconds), c.text) << c.seconds;
    // The same helper takes whole numbers and floats; each argument type must compile without
    // ambiguity and give the same text.
    EXPECT_EQ(GameUtil::FormatDuration(int64_t{3723}), "01:02:03");
    EXPECT_EQ(GameUtil::FormatDuration(307), "05:07");
    EXPECT_EQ(GameUtil::FormatDuration(61.7f), "01:01");
}

TEST(GameUtilTest, MonthName) {
    EXPECT_EQ(GameUtil::MonthName(1), "January");
    EXPECT_EQ(GameUtil::MonthName(9), "September");
    EXPECT_EQ(GameUtil::MonthName(12), "December");
    // Months count from 1; a number outside 1 to 12 gives an empty text.
    EXPECT_EQ(GameUtil::MonthName(0), "");
    EXPECT_EQ(GameUtil::MonthName(13), "");
}

TEST(GameUtilTest, ScalePriceText) {
    struct Case {
        const char* price;
        double factor;
        const char* scaled;
    };
    // The text around the number is kept, and the result has two decimals even where the price had
    // none. The separators decide how the number is read: in "1.234,56" the last one marks
    // decimals, so 1234.56 * 2 = 2469.12 is written "2.469,12". Grouping goes when it is no longer
    // needed: 1999 * 0.5 gives "999.50". Literals are split after some hex escapes because the
    // escape would otherwise take in the digits behind it.
    const std::vector<Case> cases = {
        {"2.99", 4, "11.96"},
        {"2.99", 48, "143.52"},
        {"$2.99", 48, "$143.52"},
        {"US$ 2.99 / week", 4, "US$ 11.96 / week"},
        {"$4.99", 2, "$9.98"},
        {"4,99 €", 2, "9,98 €"},
        {"$1,999.00", 0.5, "$999.50"},
        {"$1,999.00", 2, "$3,998.00"},
        {"1.234,56 €", 2, "2.469,12 €"},
        // A lone separator before exactly three digits groups thousands.
        {"Rp 15.000", 2, "Rp 30.000,00"},
        {"$1,999", 2, "$3,998.00"},
        // Grouping by a space, plain or no-break, is kept as it was.
        {"1 290,00 \xE2\x82\xBD", 2, "2 580,00 \xE2\x82\xBD"},
        {"1\xC2\xA0" "290,00\xC2\xA0\xE2\x82\xBD", 2, "2\xC2\xA0" "580,00\xC2\xA0\xE2\x82\xBD"},
        {"\xC2\xA5" "120", 2, "\xC2\xA5" "240.00"},
        {"0.99", 3, "2.97"},
        {"Free", 2, "Free"},
        {"", 2, ""},
        // Groups that are not whole thousands are no number this can scale.
        {"1.2.3", 2, "1.2.3"},
    };
    for (const auto& c : cases) EXPECT_EQ(GameUtil::ScalePriceText(c.price, c.factor), c.scaled) << c.price;
}

class GameUtilClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied into a string, because a later setenv may invalidate the pointer getenv returned.
        if (tz) oldTz_ = tz;
        // An unset TZ and an empty one mean different zones, so the empty string alone could not
        // tell which to restore.
        hadTz_ = tz != nullptr;
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", oldTz_.c_str(), 1);
        else
            unsetenv("TZ");
        // Comes after the variable is back, so that the refresh picks up the restored zone and not
        // the one of the test.
        DateTimeExt::RefreshTimeZone();
        WallClock::UseSystemClock();
    }
    void UseZone(const char* tz) {
        setenv("TZ", tz, 1);
        DateTimeExt::RefreshTimeZone();
    }

private:
    std::string oldTz_;
    bool hadTz_ = false;
};

TEST_F(GameUtilClockTest, ADayRunsFromMidnightTo235959) {
    // A fixed offset and one named zone on each side of UTC, so that mixing up local and UTC days
    // would show.
    for (const char* tz : {"UTC0", "Asia/Tokyo", "America/New_York"}) {
        UseZone(tz);
        WallClock::Set(1718000000);  // 2024-06-10, an ordinary day everywhere
        const int64_t now = GameUtil::NowSeconds();
        EXPECT_EQ(now, DateTimeExt::NowTimeStamp()) << tz;
        // The end is the last second inside the day, not the next midnight: 24 * 3600 - 1 = 86399.
        // A day on which the clocks change would have another length.
        EXPECT_EQ(GameUtil::TodayEndSeconds() - GameUtil::TodayStartSeconds(), 86399) << tz;
        EXPECT_LE(GameUtil::TodayStartSeconds(), now) << tz;
        EXPECT_GE(GameUtil::TodayEndSeconds(), now) << tz;
    }
}

TEST_F(GameUtilClockTest, LocalEpochStampsFollowTheLocalDateTime) {
    UseZone("Asia/Tokyo");
    using namespace std::chrono;
    // A local date and time carries no zone of its own.
    const auto noon = local_days{2024y / June / 10} + 12h;
    const int64_t stamp = GameUtil::ToUnixSeconds(noon);
    EXPECT_EQ(GameUtil::FromUnixSeconds(stamp), noon);
    // From 12:00:00 to 23:59:59 is 43200 - 1 = 43199 seconds.
    EXPECT_EQ(GameUtil::DayEndSeconds(noon) - stamp, 12 * 3600 - 1);
    EXPECT_EQ(GameUtil::DayNumber(local_days{1970y / January / 2} + 12h), 1);
    // Half a day before the start of 1970 still counts as day 0, not -1: the division cuts toward
    // zero.
    EXPECT_EQ(GameUtil::DayNumber(local_days{1969y / December / 31} + 12h), 0);
}

// No world or client is made here, so there is no table to look the key up in.
TEST(GameUtilTest, LocalizeWithoutAClientGivesTheKey) { EXPECT_EQ(GameUtil::Localize("CONTINUE"), "CONTINUE"); }

TEST(TextFormatTest, PlaceholdersNeverThrow) {
    struct Case {
        const char* pattern;
        const char* text;
    };
    // The arguments are "ModBag" and "{}". Inserted text is not searched again, so the braces of
    // the second come out as they are. Doubled braces give single ones, which are not filled
    // either: "{{0}}" ends as "{0}". A placeholder that is unclosed, has no matching argument or
    // carries a format such as ":D2" stays in the text unchanged.
    const std::vector<Case> cases = {
        {"[{0}] SaveInfo: {1}", "[ModBag] SaveInfo: {}"},
        {"v{0}({1})", "vModBag({})"},
        {"{1}{0}{1}", "{}ModBag{}"},
        {"Score:{2}", "Score:{2}"},
        {"Score:{x}", "Score:{x}"},
        {"Score:{}", "Score:{}"},
        {"Score:{0", "Score:{0"},
        {"Score:0}", "Score:0}"},
        {"{-1}", "{-1}"},
        {"{{0}} is {0}", "{0} is ModBag"},
        {"{0:D2}", "{0:D2}"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, {"ModBag", "{}"}), c.text) << c.pattern;
    // Values that are not text are converted first; the number gets no thousands separators.
    EXPECT_EQ(TextFormat::FormatValues("v{0}({1})", "1.0.0", 1000000), "v1.0.0(1000000)");
    EXPECT_EQ(TextFormat::Format("Score:{0}", {}), "Score:{0}");
}

}  // namespace
