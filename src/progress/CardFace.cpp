/*
 * Turns a theme's JSON face set into a CardFace in two stages. FromJson first checks and stores
 * names, colours and the optional layout, touching no sprites. Resolve then looks those names up
 * in one atlas through a caller-supplied source and fills the sprite slots, so it has to run after
 * FromJson and before a sprite is drawn. Both stages stop at the first problem and describe it in
 * error; the small readers at the top share that habit of returning false with a message.
 */
#include "progress/CardFace.h"

#include <string_view>

#include "client/TextFormat.h"
#include "engine/core/AssetStore.h"
#include "json/JArray.h"
#include "json/JObject.h"

namespace {

// An empty string is refused just like a value of another type, and out is written only on
// success.
bool ReadName(const JObject& json, std::string_view key, std::string& out, std::string& error) {
    const auto token = json.At(key);
    if (!token->IsString() || token->AsString().empty()) {
        error = std::string(key) + " is no sprite name";
        return false;
    }
    out = token->AsString();
    return true;
}

// The length must match exactly, since the card lookups index by position. A bad entry halfway
// leaves out partly filled; callers drop it on false.
bool ReadNames(const JObject& json, std::string_view key, size_t count, std::vector<std::string>& out,
               std::string& error) {
    const auto token = json.At(key);
    const JArrayPtr list = token->GetArray();
    if (!list || static_cast<size_t>(list->Count()) != count) {
        error = std::string(key) + " is no list of " + TextFormat::ToText(count) + " sprite names";
        return false;
    }
    out.clear();
    for (int i = 0; i < list->Count(); ++i) {
        const auto name = list->At(i);
        if (!name->IsString() || name->AsString().empty()) {
            error = std::string(key) + " holds an entry that is no sprite name";
            return false;
        }
        out.push_back(name->AsString());
    }
    return true;
}

// The array's type supplies the count, so Nums demands 13 names, Suits 4 and JQKs 12 without the
// caller saying so. Names are gathered in a temporary first, which leaves the array untouched on
// failure.
template <size_t N>
bool ReadNames(const JObject& json, std::string_view key, std::array<std::string, N>& out, std::string& error) {
    std::vector<std::string> names;
    if (!ReadNames(json, key, N, names, error)) return false;
    for (size_t i = 0; i < N; ++i) out[i] = std::move(names[i]);
    return true;
}

// A value that is not a string takes the same path as text that does not parse: both end as
// nullopt and give one message.
bool ReadColour(const JObject& json, std::string_view key, Engine::Color& out, std::string& error) {
    const auto token = json.At(key);
    const auto colour = token->IsString() ? Engine::Color::FromHex(token->AsString()) : std::nullopt;
    if (!colour) {
        error = std::string(key) + " is no colour \"#RRGGBB\"";
        return false;
    }
    out = *colour;
    return true;
}

// The values are collected before out is set, so a rectangle is replaced whole or not at all.
bool ReadRect(const JObject& json, std::string_view key, CardFace::Rect& out, std::string& error) {
    const JArrayPtr list = json.At(key)->GetArray();
    if (!list || list->Count() != 4) {
        error = "Layout." + std::string(key) + " is no [x, y, w, h]";
        return false;
    }
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const auto n = list->At(i)->GetInt();
        if (!n) {
            error = "Layout." + std::string(key) + " is no [x, y, w, h]";
            return false;
        }
        values[i] = *n;
    }
    out = {values[0], values[1], values[2], values[3]};
    return true;
}

// The rectangles are read in a short-circuit chain, so error names the first bad one. Out may be
// half filled on failure, which is why FromJson reads into a local.
bool ReadLayout(const JObject& json, CardFace::CardLayout& out, std::string& error) {
    const auto width = json.At("Width")->GetInt();
    const auto height = json.At("Height")->GetInt();
    if (!width || !height || *width <= 0 || *height <= 0) {
        error = "Layout has no card size";
        return false;
    }
    out.Width = *width;
    out.Height = *height;
    return ReadRect(json, "Rank", out.Rank, error) && ReadRect(json, "Suit", out.Suit, error) &&
           ReadRect(json, "Main", out.Main, error);
}

}  // namespace

// The theme name is optional and never causes a failure; the atlas name, face, lists and colours
// must all be there.
std::shared_ptr<CardFace> CardFace::FromJson(const JObject& json, std::string& error) {
    auto face = std::make_shared<CardFace>();
    face->Theme = json.OptString("Theme");
    if (!ReadName(json, "Atlas", face->AtlasName, error)) return nullptr;
    // The name becomes part of a resource path; it must stay a plain name.
    if (face->AtlasName.find('/') != std::string::npos ||
        !Engine::AssetStore::IsSafePath("Atlas/" + face->AtlasName)) {
        error = "Atlas is no plain atlas name";
        return nullptr;
    }
    if (!ReadName(json, "Face", face->FaceName, error) || !ReadNames(json, "Nums", face->NumNames, error) ||
        !ReadNames(json, "Suits", face->SuitNames, error) || !ReadNames(json, "JQKs", face->JQKNames, error) ||
        !ReadColour(json, "Red", face->Red, error) || !ReadColour(json, "Black", face->Black, error))
        return nullptr;
    // Absent is fine and leaves CardNames empty, but a list that is present must name all 52
    // cards.
    if (json.Contains("Cards") && !ReadNames(json, "Cards", 52, face->CardNames, error)) return nullptr;
    if (json.Contains("Layout")) {
        const JObjectPtr layout = json.At("Layout")->GetObject();
        if (!layout) {
            error = "Layout is no object";
            return nullptr;
        }
        CardLayout read;
        if (!ReadLayout(*layout, read, error)) return nullptr;
        // Layout gains a value only here, so a caller that finds one can count on a positive card
        // size and three rectangles.
        face->Layout = read;
    }
    return face;
}

// On false, slots filled before the missing sprite keep their sprites, so the result has to be
// checked before drawing.
bool CardFace::Resolve(const SpriteSource& source, std::string& error) {
    auto find = [&](const std::string& name, Engine::SpriteRef& out) {
        // An empty source acts as one that finds nothing, so Resolve fails at the face sprite with
        // the usual message.
        out = source ? source(AtlasName, name) : nullptr;
        if (!out) error = "sprite " + name + " is not in atlas " + AtlasName;
        return out != nullptr;
    };
    if (!find(FaceName, Face)) return false;
    for (size_t i = 0; i < Nums.size(); ++i)
        if (!find(NumNames[i], Nums[i])) return false;
    for (size_t i = 0; i < Suits.size(); ++i)
        if (!find(SuitNames[i], Suits[i])) return false;
    for (size_t i = 0; i < JQKs.size(); ++i)
        if (!find(JQKNames[i], JQKs[i])) return false;
    // Sized from the names: with no "Cards" in the set this stays empty and Resolve can still
    // succeed.
    Cards.assign(CardNames.size(), nullptr);
    for (size_t i = 0; i < CardNames.size(); ++i)
        if (!find(CardNames[i], Cards[i])) return false;
    return true;
}
