#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "foundation/json/JObject.h"
#include "progress/CardFace.h"

namespace {

JObjectPtr PlainSet() {
    std::ifstream file(KL_SOURCE_DIR "/tests/progress/fixtures/items/CardFace/Plain.json");
    std::stringstream text;
    text << file.rdbuf();
    return JObject::Parse(text.str());
}

TEST(CardFace, TheFixtureSetReads) {
    std::string error;
    auto face = CardFace::FromJson(*PlainSet(), error);
    ASSERT_NE(face, nullptr) << error;
    EXPECT_EQ(face->Theme, "Plain");
    EXPECT_EQ(face->Face, "face");
    EXPECT_EQ(face->NumOf(1), "rank_1");
    EXPECT_EQ(face->JQKOf(11, 0), "court_11_0");
    EXPECT_EQ(face->JQKOf(13, 3), "court_13_3");
    EXPECT_FLOAT_EQ(face->Black.g, 0x1E / 255.0f);
    EXPECT_FLOAT_EQ(face->Black.a, 1.0f);
}

struct BrokenCase {
    const char* name;
    const char* member;
    const char* value;  // JSON; empty removes the member
    const char* error;
};

class CardFaceBroken : public testing::TestWithParam<BrokenCase> {};

TEST_P(CardFaceBroken, IsRefusedWithItsReason) {
    const BrokenCase& c = GetParam();
    auto json = PlainSet();
    if (std::string(c.value).empty())
        json->Remove(c.member);
    else
        json->Set(c.member, JObject::Parse(std::string("{\"v\":") + c.value + "}")->At("v"));
    std::string error;
    EXPECT_EQ(CardFace::FromJson(*json, error), nullptr);
    EXPECT_EQ(error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardFaceBroken,
    testing::Values(BrokenCase{"NoAtlas", "Atlas", "", "Atlas is no sprite name"},
                    BrokenCase{"AtlasOutside", "Atlas", "\"../secret\"", "Atlas is no plain atlas name"},
                    BrokenCase{"AtlasInAFolder", "Atlas", "\"a/b\"", "Atlas is no plain atlas name"},
                    BrokenCase{"FaceNumber", "Face", "3", "Face is no sprite name"},
                    BrokenCase{"TwelveRanks", "Nums", "[\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\"]",
                               "Nums is no list of 13 sprite names"},
                    BrokenCase{"SuitNotText", "Suits", "[\"a\",\"b\",\"c\",4]", "Suits holds an entry that is no sprite name"},
                    BrokenCase{"EmptyCourtName", "JQKs", "[\"\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\"]",
                               "JQKs holds an entry that is no sprite name"},
                    BrokenCase{"ColourName", "Red", "\"red\"", "Red is no colour \"#RRGGBB\""},
                    BrokenCase{"ColourBadDigit", "Black", "\"#1E1E1G\"", "Black is no colour \"#RRGGBB\""},
                    BrokenCase{"FewCards", "Cards", "[\"card_1\"]", "Cards is no list of 52 sprite names"},
                    BrokenCase{"LayoutText", "Layout", "\"x\"", "Layout is no object"},
                    BrokenCase{"LayoutNoSize", "Layout", "{\"Rank\":[0,0,1,1],\"Suit\":[0,0,1,1],\"Main\":[0,0,1,1]}",
                               "Layout has no card size"},
                    BrokenCase{"LayoutShortRect", "Layout",
                               "{\"Width\":10,\"Height\":10,\"Rank\":[0,0,1],\"Suit\":[0,0,1,1],\"Main\":[0,0,1,1]}",
                               "Layout.Rank is no [x, y, w, h]"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardFace, WholeFacesAndLayoutMayBeAbsent) {
    auto json = PlainSet();
    json->Remove("Cards");
    json->Remove("Layout");
    json->Set("Red", "#D32F2F80");
    std::string error;
    auto face = CardFace::FromJson(*json, error);
    ASSERT_NE(face, nullptr) << error;
    EXPECT_TRUE(face->Cards.empty());
    EXPECT_FALSE(face->Layout);
    EXPECT_NEAR(face->Red.a, 0x80 / 255.0f, 1e-6);
}

}  // namespace
