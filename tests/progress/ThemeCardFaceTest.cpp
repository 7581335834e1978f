/*
 * Checks how a card face set is read from JSON and how its sprite names are then turned into
 * sprites. CardFace::FromJson only validates and stores names, colours and layout, and answers
 * null with an error text when a member is bad. Resolve is a second step that asks a
 * caller-supplied source for the sprites, so no test here needs a real atlas. The tests start from
 * the one fixture in Plain.json and change members of it to reach the other cases.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "json/JObject.h"
#include "engine/ui/Texture.h"
#include "progress/CardFace.h"

namespace {

// Parses the file anew on each call, so a test may remove or replace members without touching what
// another test sees.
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
    EXPECT_EQ(face->FaceName, "face");
    EXPECT_EQ(face->NumNames[0], "rank_1");
    EXPECT_EQ(face->JQKNames[0], "court_11_0");
    EXPECT_EQ(face->JQKNames[11], "court_13_3");
    // Nothing is looked up before Resolve.
    EXPECT_EQ(face->Face, nullptr);
    // Six hex digits give red, green and blue as bytes over 255, and alpha is then full: a green
    // of 1E becomes 30 / 255, about 0.118.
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

// One member of an otherwise valid set is spoiled per case, so the expected text can only come
// from the check on that member.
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

// The list cases miss their length or hold one bad entry: 12 ranks where 13 are needed, a number
// among the suits, an empty name among the courts. LayoutNoSize keeps its three rectangles valid,
// so the size alone is at fault there.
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
    // Eight digits carry alpha in the last pair: 80 is 128 / 255, about 0.502.
    json->Set("Red", "#D32F2F80");
    std::string error;
    auto face = CardFace::FromJson(*json, error);
    ASSERT_NE(face, nullptr) << error;
    EXPECT_TRUE(face->CardNames.empty());
    EXPECT_FALSE(face->Layout);
    EXPECT_NEAR(face->Red.a, 0x80 / 255.0f, 1e-6);
}

TEST(CardFace, ResolvingFindsEverySpriteOrNamesTheFirstMissing) {
    std::string error;
    auto face = CardFace::FromJson(*PlainSet(), error);
    ASSERT_NE(face, nullptr) << error;
    auto texture = std::make_shared<Engine::Texture>(8, 8);
    // A set, so the count below is of distinct names; two members sharing a name would make it
    // fall short.
    std::set<std::string> asked;
    std::string missing;
    // The lambda captures by reference, so setting missing later makes this same source refuse
    // that name.
    CardFace::SpriteSource source = [&](const std::string& atlas, const std::string& name) -> Engine::SpriteRef {
        EXPECT_EQ(atlas, "CardFront_Plain");
        asked.insert(name);
        if (name == missing) return nullptr;
        return std::make_shared<const Engine::Sprite>(name, texture, Engine::Sprite::PixelRect{0, 0, 8, 8});
    };
    ASSERT_TRUE(face->Resolve(source, error)) << error;
    // One face, 13 ranks, 4 suits, 12 courts and 52 whole cards make 82 names.
    EXPECT_EQ(asked.size(), 1u + 13 + 4 + 12 + 52);
    // Ranks are asked for from 1, while NumNames starts at index 0. Courts take the rank 11 to 13
    // and the suit 0 to 3; the last, court_13_3, is at (13 - 11) * 4 + 3 = 11.
    EXPECT_EQ(face->NumOf(13)->Name(), "rank_13");
    EXPECT_EQ(face->JQKOf(11, 2)->Name(), "court_11_2");
    EXPECT_EQ(face->Cards[0]->Name(), "card_1");

    // The face has been resolved once already, so this also shows that a second Resolve asks the
    // source again and reports the failure.
    missing = "suit_2";
    EXPECT_FALSE(face->Resolve(source, error));
    EXPECT_EQ(error, "sprite suit_2 is not in atlas CardFront_Plain");
}

}  // namespace
