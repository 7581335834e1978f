/*
 * Gathers stateless helpers for time, texts, coordinates and sprites. ScalePriceText has
 * FindPriceNumber split a price into digits and separators, scales the amount in hundredths and
 * puts the new number back between the old prefix and suffix. The coordinate and sprite helpers
 * start from a world, mostly the one CurrentWorld picks, and return a zero position or null when
 * they have none. Loaded atlases stay in that world's asset store, and the interface root is
 * remembered between calls by handle.
 */
#include "client/GameUtil.h"

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "client/Client.h"
#include "client/LocalizationManager.h"
#include "engine/core/AssetStore.h"
#include "engine/core/Camera.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/PointerInput.h"
#include "engine/core/ScreenInfo.h"
#include "engine/core/World.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/WindowManager.h"
#include "foundation/util/DateTimeExt.h"

namespace {

// Pads to at least two digits and never cuts: 5 gives "05" and 123 stays "123". The sign is put on
// after padding, so -5 gives "-05".
std::string TwoDigits(int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (digits.size() < 2) digits.insert(0, 1, '0');
    return value < 0 ? "-" + digits : digits;
}

// --- price texts ---------------------------------------------------------------------------

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A separator at `at`: "." or "," or one of the spaces stores use for grouping (space, no-break
// space, narrow no-break space). Its length in bytes, 0 when there is none.
size_t SeparatorAt(std::string_view text, size_t at) {
    if (at >= text.size()) return 0;
    const char c = text[at];
    if (c == '.' || c == ',' || c == ' ') return 1;
    // The two no-break spaces are matched by their UTF-8 bytes. substr stops at the end of the
    // text, so a sequence cut short there simply does not match.
    if (text.substr(at, 2) == "\xC2\xA0") return 2;
    if (text.substr(at, 3) == "\xE2\x80\xAF") return 3;
    return 0;
}

// Takes what SeparatorAt accepted, so whatever is not "." or "," is one of the spaces. An empty
// string counts as a space too, so a caller that may hold one has to test for that first.
bool IsSpace(std::string_view sep) { return sep != "." && sep != ","; }

// A number found in a price text. begin and end are byte offsets, end exclusive, and mark the part
// ScalePriceText replaces.
struct PriceNumber {
    size_t begin = 0;
    size_t end = 0;
    std::string integerDigits;
    std::string fractionDigits;
    std::string groupSeparator;    // empty when the number has no grouping
    std::string decimalSeparator;  // empty when the number has no decimals
};

// Digit runs joined by single separators, starting at the first digit. A space only joins a
// following run of exactly three digits; it is the way some stores group ("1 290,00").
std::optional<PriceNumber> FindPriceNumber(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && !IsDigit(text[start])) ++start;
    if (start == text.size()) return std::nullopt;

    // There is one more run than separators: seps[i] stands between runs[i] and runs[i + 1].
    std::vector<std::string> runs;
    std::vector<std::string> seps;
    size_t at = start;
    auto readRun = [&] {
        size_t from = at;
        while (at < text.size() && IsDigit(text[at])) ++at;
        return std::string(text.substr(from, at - from));
    };
    runs.push_back(readRun());
    for (;;) {
        const size_t len = SeparatorAt(text, at);
        // A separator counts only with a digit right behind it, so the space in "9.99 USD" ends
        // the number and stays in the suffix.
        if (len == 0 || at + len >= text.size() || !IsDigit(text[at + len])) break;
        const std::string sep(text.substr(at, len));
        // The next run is measured without moving at, so a space that is refused below is left
        // outside the number.
        size_t runEnd = at + len;
        while (runEnd < text.size() && IsDigit(text[runEnd])) ++runEnd;
        if (IsSpace(sep) && runEnd - (at + len) != 3) break;
        seps.push_back(sep);
        at += len;
        runs.push_back(readRun());
    }

    PriceNumber n;
    n.begin = start;
    n.end = at;
    // Which separator, if any, is the decimal one: the last "." or "," when the other mark
    // groups, or when it stands alone and is not followed by exactly three digits.
    int decimal = -1;
    int lastMark = -1;
    for (int i = static_cast<int>(seps.size()) - 1; i >= 0; --i) {
        if (!IsSpace(seps[i])) {
            lastMark = i;
            break;
        }
    }
    // In "1.290,00" the comma is decimal because a "." also occurs; in "9.99" the lone mark is
    // followed by two digits, so it is decimal. In "1,290" three digits follow, and in "1,290,000"
    // the mark repeats, so there the commas group.
    if (lastMark >= 0) {
        bool sameElsewhere = false;
        bool otherElsewhere = false;
        for (int i = 0; i < static_cast<int>(seps.size()); ++i) {
            if (i == lastMark || IsSpace(seps[i])) continue;
            (seps[i] == seps[lastMark] ? sameElsewhere : otherElsewhere) = true;
        }
        if (otherElsewhere)
            decimal = lastMark;
        else if (!sameElsewhere && runs[lastMark + 1].size() != 3)
            decimal = lastMark;
    }
    // Everything before the decimal mark groups: one kind of separator, whole runs of three.
    const int groups = decimal >= 0 ? decimal : static_cast<int>(seps.size());
    // groups is the number of separators in the integer part. Mixed separators or a run that is
    // not three digits long make the text unreadable as a price, and "1,29,00" is refused here.
    for (int i = 0; i < groups; ++i) {
        if (n.groupSeparator.empty()) n.groupSeparator = seps[i];
        if (seps[i] != n.groupSeparator || runs[i + 1].size() != 3) return std::nullopt;
    }
    // With grouping the first run may have at most three digits, so "1290,000" is refused. Without
    // grouping any length is fine, as in "1290.00".
    if (groups > 0 && runs[0].size() > 3) return std::nullopt;
    for (int i = 0; i <= groups; ++i) n.integerDigits += runs[i];
    if (decimal >= 0) {
        n.decimalSeparator = seps[decimal];
        n.fractionDigits = runs[decimal + 1];
        // A decimal mark ends the number: nothing may follow it but the suffix.
        n.end = start;
        // The scan may have joined a later run through a space. In "9,99 123" it stopped at 8, and
        // this sum brings the end back to 4, so " 123" is kept as suffix.
        for (int i = 0; i <= decimal + 1; ++i) n.end += runs[i].size() + (i > 0 ? seps[i - 1].size() : 0);
    }
    return n;
}

// Puts the separator wherever a multiple of three digits is still to come: in "1290" that is
// before the second digit, giving "1.290" with a dot.
std::string GroupDigits(const std::string& digits, const std::string& separator) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

}  // namespace

int64_t GameUtil::ToUnixSeconds(DateTime dateTime) { return DateTimeExt::ToTimeStamp(dateTime); }

GameUtil::DateTime GameUtil::FromUnixSeconds(int64_t seconds) { return DateTimeExt::ToDateTime(seconds); }

int64_t GameUtil::NowSeconds() { return DateTimeExt::NowTimeStamp(); }

int64_t GameUtil::TodayStartSeconds() { return DateTimeExt::GetDayStart(NowSeconds()); }

int64_t GameUtil::TodayEndSeconds() { return DayEndSeconds(DateTimeExt::Now()); }

int64_t GameUtil::DayEndSeconds(DateTime dateTime) {
    // floor rounds down also for times before 1970, so the result stays on the same calendar day.
    // 86399 is the last second of a day of 86400.
    auto dayStart = std::chrono::floor<std::chrono::days>(dateTime);
    return ToUnixSeconds(dayStart + std::chrono::seconds(86399));
}

// Counts completed days, so noon on 1970-01-02, 129600 seconds after the epoch, gives 1.
int32_t GameUtil::DayNumber(DateTime dateTime) {
    return static_cast<int32_t>(std::chrono::duration_cast<std::chrono::days>(dateTime.time_since_epoch()).count());
}

std::string GameUtil::FormatDuration(double seconds) {
    if (seconds == 0) return "00:00";
    // Must come before the cast below, since converting infinity or NaN to an integer is
    // undefined.
    if (!std::isfinite(seconds)) return "00:00";
    const int64_t s = static_cast<int64_t>(seconds);
    const int64_t hours = s / 3600;
    const int64_t secs = s % 60;
    // 3725.9 seconds give 1 hour and 5 seconds; the 125 whole seconds left after the hour give 2
    // minutes, so the text is "01:02:05". Hours are not wrapped into days: 360000 seconds read
    // "100:00:00".
    const int64_t minutes = static_cast<int64_t>(seconds - static_cast<double>(hours * 3600)) / 60;
    if (s < 3600) return TwoDigits(minutes) + ":" + TwoDigits(secs);
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(secs);
}

std::string GameUtil::FormatDuration(int64_t seconds) { return FormatDuration(static_cast<double>(seconds)); }

std::string GameUtil::MonthName(int month) {
    static const std::array<const char*, 12> names = {"January", "February", "March",     "April",
                                                      "May",     "June",     "July",      "August",
                                                      "September", "October", "November", "December"};
    if (month < 1 || month > 12) return {};
    return names[month - 1];
}

// "$999.99" with factor 2 becomes 199998 hundredths and is written "$1,999.98": the comma is new,
// since the longer number now needs grouping.
std::string GameUtil::ScalePriceText(std::string_view priceText, double factor) {
    auto number = FindPriceNumber(priceText);
    if (!number || !std::isfinite(factor)) return std::string(priceText);

    // The amount in hundredths, rounded half away from zero as prices are.
    long double value = 0;
    for (char c : number->integerDigits) value = value * 10 + (c - '0');
    long double scale = 1;
    for (char c : number->fractionDigits) {
        scale /= 10;
        value += (c - '0') * scale;
    }
    const long double cents = std::round(value * static_cast<long double>(factor) * 100.0L);
    // The limit keeps the cast to long long below in range; a larger amount leaves the text as it
    // was.
    if (!std::isfinite(static_cast<double>(cents)) || std::fabs(static_cast<double>(cents)) > 9.0e17)
        return std::string(priceText);
    long long whole = static_cast<long long>(cents);
    // The sign is taken off first, because the remainder and the digit grouping below expect a
    // number that is not negative.
    const bool negative = whole < 0;
    if (negative) whole = -whole;

    // The text's own marks; a text without one of them takes the other style's counterpart.
    std::string decimalSep = number->decimalSeparator;
    std::string groupSep = number->groupSeparator;
    // The decimal mark is settled first because the grouping mark is derived from it. "1.290" and
    // "1 290" get a decimal comma, "1,290" and a plain "5" a decimal point. "999,50" has no
    // grouping and gets "." for it, so doubled it reads "1.999,00".
    if (decimalSep.empty()) decimalSep = groupSep == "." || (!groupSep.empty() && IsSpace(groupSep)) ? "," : ".";
    if (groupSep.empty()) groupSep = decimalSep == "," ? "." : ",";

    std::string fraction = std::to_string(whole % 100);
    // Keeps two decimals for small remainders: 5 hundredths are written "05".
    if (fraction.size() < 2) fraction.insert(0, 1, '0');
    std::string formatted = (negative ? "-" : "") + GroupDigits(std::to_string(whole / 100), groupSep) +
                            decimalSep + fraction;

    std::string out(priceText.substr(0, number->begin));
    out += formatted;
    out += priceText.substr(number->end);
    return out;
}

std::string GameUtil::Localize(std::string_view key) {
    if (Client::Inst && Client::Inst->Localization) return Client::Inst->Localization->Localize(key);
    return std::string(key);
}

Engine::World* GameUtil::CurrentWorld() {
    if (Client::Inst != nullptr) return &Client::Inst->GetWorld();
    return Engine::World::Current();
}

bool GameUtil::IsPortrait() {
    const Engine::World* world = CurrentWorld();
    // Without a world the answer is portrait.
    return world == nullptr || world->Screen().IsPortrait();
}

Engine::Node* GameUtil::UIRoot() {
    // Kept by handle: a new window framework (a new world) is looked up again.
    static Engine::NodeHandle root;
    Engine::WindowManager* windows = Engine::WindowManager::Current();
    if (windows == nullptr) return nullptr;
    Engine::Node* node = root.Get();
    // The handle gives null once the node is gone; the second test catches a node that still lives
    // but belongs to another world than the current window framework.
    if (node == nullptr || &node->GetWorld() != &windows->GetWorld()) {
        node = &windows->Layer(Engine::WindowLayer::Bottom);
        root = Engine::NodeHandle(node);
    }
    return node;
}

namespace {

// The interface root's size; the layers span the canvas, so that stands in before the window
// framework exists.
Engine::Vec2 UIRootSize(const Engine::World& world) {
    if (const Engine::Node* root = GameUtil::UIRoot()) return root->RectSize();
    return world.Screen().CanvasSize();
}

// Without a main camera the point is taken as a canvas position and its z is ignored.
Engine::Vec2 ToScreen(const Engine::World& world, Engine::Vec3 point) {
    if (const Engine::Camera* camera = world.MainCamera()) return camera->WorldToScreenPoint(point);
    return world.Screen().CanvasToScreen({point.x, point.y});
}

}  // namespace

Engine::Vec2 GameUtil::WorldToUIPosition(const Engine::Camera& camera, Engine::Vec3 point) {
    const Engine::World& world = camera.GetWorld();
    const Engine::ScreenInfo& screen = world.Screen();
    // Guards the divisions below while the screen has no size.
    if (screen.Width() <= 0 || screen.Height() <= 0) return {};
    const Engine::Vec2 pixels = camera.WorldToScreenPoint(point);
    const Engine::Vec2 size = UIRootSize(world);
    // The pixel becomes a share of the screen measured from its centre, then interface units:
    // pixel 810 of 1080 is 0.75, so 0.25 from the centre, and on a root 720 wide that is 180.
    return {(pixels.x / static_cast<float>(screen.Width()) - 0.5f) * size.x,
            (pixels.y / static_cast<float>(screen.Height()) - 0.5f) * size.y};
}

Engine::Vec2 GameUtil::PointerToUIPosition() {
    Engine::World* world = CurrentWorld();
    if (world == nullptr) return {};
    const Engine::ScreenInfo& screen = world->Screen();
    const int w = screen.Width();
    const int h = screen.Height();
    if (w <= 0 || h <= 0) return {};
    // The pointer's position is in canvas units, so it is turned into pixels before it is compared
    // with the screen size.
    const Engine::Vec2 pixels = screen.CanvasToScreen(world->Pointer().Position());
    const Engine::Vec2 size = UIRootSize(*world);
    // The centre is a whole pixel, since w / 2 divides integers: 540 for a width of 1080 and also
    // for 1081.
    return {(pixels.x - static_cast<float>(w / 2)) * size.x / static_cast<float>(w),
            (pixels.y - static_cast<float>(h / 2)) * size.y / static_cast<float>(h)};
}

// Tests one point, not the rectangle: an element that is partly visible while its position lies
// outside counts as off screen.
bool GameUtil::IsOnScreen(const Engine::Node& element) {
    const Engine::World& world = element.GetWorld();
    const Engine::Vec2 p = ToScreen(world, element.WorldPosition());
    return p.x >= 0 && p.x <= static_cast<float>(world.Screen().Width()) && p.y >= 0 &&
           p.y <= static_cast<float>(world.Screen().Height());
}

std::shared_ptr<Atlas> GameUtil::GetAtlas(std::string_view atlasName) {
    Engine::World* world = CurrentWorld();
    const std::string name(atlasName);
    if (world != nullptr) {
        Engine::AssetStore& assets = world->Assets();
        // Kind and name must match the Put below, or each call would build the atlas again.
        if (auto cached = assets.TryLoad<Atlas>(AtlasCacheKind, name)) return cached;
        if (auto loaded = assets.TryLoad<Engine::SpriteAtlas>("atlas", "Atlas/" + name)) {
            auto atlas = std::make_shared<Atlas>();
            for (const Engine::SpriteRef& sprite : loaded->Sprites()) {
                atlas->Sprites.push_back(sprite);
                // Both lists run in step, so an empty sprite still takes a place, with an empty
                // name.
                atlas->SpriteNames.push_back(sprite ? sprite->Name() : std::string());
            }
            // Runs once both lists are filled and before the atlas is shared through the store.
            atlas->Prepare();
            // Kept with the store, so it lasts as long as the world and is forgotten with the
            // rest of the store's assets.
            assets.Put<Atlas>(AtlasCacheKind, name, atlas);
            return atlas;
        }
    }
    // Also reached when there is no world. Nothing is stored for a failure, so each failed call
    // logs again.
    Client::LogError("Not exist atlas: " + name);
    return nullptr;
}

// The first request for a sprite may load the whole atlas; later ones find it in the store.
Engine::SpriteRef GameUtil::GetAtlasSprite(std::string_view atlasName, std::string_view spriteName) {
    const std::shared_ptr<Atlas> atlas = GetAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

Engine::SpriteRef GameUtil::LoadSprite(std::string_view path) {
    Engine::World* world = CurrentWorld();
    // Having no world ends like a missing picture, with the same log line and null.
    Engine::SpriteRef sprite = world ? world->Assets().TryLoad<Engine::Sprite>("sprite", path) : nullptr;
    if (!sprite) Client::LogError("Not exist sprite: " + std::string(path));
    return sprite;
}
