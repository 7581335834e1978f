#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Sprite.h"
#include "foundation/util/Atlas.h"

namespace Engine {
class Camera;
class Node;
class World;
}  // namespace Engine

// Small shared functions: the game's time base, duration, month and price texts, the screen
// and interface coordinates, sprite lookup and the translation entry point.
//
// Every stored time of the game is in local-epoch seconds: whole seconds from the local
// date-time of the Unix epoch to a local date-time (the same stamps as DateTimeExt).
class GameUtil {
public:
    using DateTime = std::chrono::local_seconds;

    static int64_t ToUnixSeconds(DateTime dateTime);
    static DateTime FromUnixSeconds(int64_t seconds);
    static int64_t NowSeconds();
    // 00:00:00 and 23:59:59 of today.
    static int64_t TodayStartSeconds();
    static int64_t TodayEndSeconds();
    // 23:59:59 of the day of dateTime.
    static int64_t DayEndSeconds(DateTime dateTime);
    // Whole days from 1970-01-01 00:00:00 to dateTime, both taken without a time zone.
    static int32_t DayNumber(DateTime dateTime);

    // "mm:ss" below an hour, else "hh:mm:ss"; "00:00" for 0.
    static std::string FormatDuration(double seconds);
    static std::string FormatDuration(int64_t seconds);
    static std::string FormatDuration(int32_t seconds) { return FormatDuration(static_cast<int64_t>(seconds)); }
    // "January" to "December" for 1 to 12; empty otherwise.
    static std::string MonthName(int month);
    // The store's price text with its number multiplied by factor, written with two decimals
    // and the text's own separators; symbol and suffix are kept. A text without a price number
    // comes back unchanged.
    static std::string ScalePriceText(std::string_view priceText, double factor);

    // The player's text for an English key; the key itself until localization can answer.
    static std::string Localize(std::string_view key);

    // The world these helpers work on: the client's, else the newest one alive.
    static Engine::World* CurrentWorld();

    static bool IsPortrait();
    // The window framework's bottom layer, whose rectangle spans the interface; null while
    // there is no window framework.
    static Engine::Node* UIRoot();
    // A world point through the camera's viewport, centred on the interface root and scaled
    // to its size.
    static Engine::Vec2 WorldToUIPosition(const Engine::Camera& camera, Engine::Vec3 point);
    // The pointer, from screen pixels to the interface root's units about its centre.
    static Engine::Vec2 PointerToUIPosition();
    // The element's position, seen by the main camera, lies on the screen (edges included).
    static bool IsOnScreen(const Engine::Node& element);

    // The atlas "Atlas/<atlasName>", kept by the world's asset store once loaded; null, with
    // "Not exist atlas: <atlasName>", when there is none (so the next call tries again).
    static std::shared_ptr<Atlas> GetAtlas(std::string_view atlasName);
    // The sprite of that name in the atlas; null when the atlas is missing or lacks the name
    // (only a missing atlas is logged).
    static Engine::SpriteRef GetAtlasSprite(std::string_view atlasName, std::string_view spriteName);
    // A picture of its own at path; null, with "Not exist sprite: <path>", when there is none.
    static Engine::SpriteRef LoadSprite(std::string_view path);
    // The store kind under which loaded atlases are kept.
    static constexpr std::string_view AtlasCacheKind = "game atlas";
};
