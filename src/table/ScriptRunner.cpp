/*
 * Plays a script against the running game: a line of JSON becomes an Action, is carried out
 * through the host and the world's pointer, and ends as a Result. RunText parses the whole text
 * first and reports the rejected lines, then Run executes the rest in order and goes on after a
 * failure. Waiting is counted in host frames, so the loops here drive the game themselves while
 * they look for a state. A log listener fills lines_ during the run, which is what a later expect
 * searches.
 */
#include "table/ScriptRunner.h"

#include <ctime>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Window.h"
#include "engine/ui/WindowManager.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "json/JsonText.h"
#include "foundation/util/WallClock.h"
#include "progress/GameDataManager.h"
#include "table/GameManager.h"
#include "table/InputBlocker.h"
#include "table/view/CardHeader.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"

namespace {

// Execute needs a branch for each name in this list: its result starts as ok, so a known kind
// without a branch would be reported as a success that did nothing.
bool Known(const std::string& kind) {
    for (const char* k : {"tap", "stock", "drag", "undo", "hint", "newgame", "restart", "wait", "settle", "screenshot",
                          "quit", "relaunch", "press", "expect", "clock", "pause", "resume", "network"})
        if (kind == k) return true;
    return false;
}

// Where the card lies now: its pile and what lies on it, for the log.
std::string PlaceOf(const GameManager& table, int id) {
    // Execute compares this text before and after a tap. The 0 stands for a card with nothing
    // under it, so the text also changes when a card moves within the same pile.
    const CardItem* card = table.FindCardView(id);
    if (!card) return "nowhere";
    const CardItem* root = card->FirstCard();
    const CardItem* under = card->parentCard();
    return "on " + std::to_string(under ? under->Id() : 0) + " in pile " + std::to_string(root ? root->Id() : 0);
}

// The stock and the waste as their views hold them: a draw or a turn back changes it, whether
// or not the step log could still grow.
std::string StockAndWaste(GameManager& table) {
    std::string cards;
    for (int pile : {-100, -300}) {
        CardItem* root = table.FindCardView(pile);
        CardHeader* header = root ? root->GetNode().Get<CardHeader>() : nullptr;
        const std::shared_ptr<PileRecord> record = header ? header->GetAllChildCard() : nullptr;
        if (record)
            for (const StepRecord& c : record->cards) cards += std::to_string(c.id) + (c.isOpen ? "+" : "-");
        // Written even for a pile without a record. Without the bar, the last card of the first
        // pile passing to the front of the second would leave the text the same. A closed 12 and
        // an open 7 in the first pile and none in the second give "12-7+||".
        cards += '|';
    }
    return cards;
}

// Execute lets the table settle before these kinds and fails them if it does not. The other kinds
// skip that wait, so they can also run while cards move or a window is up.
bool IsTableAction(const std::string& kind) {
    for (const char* k : {"tap", "stock", "drag", "undo", "hint", "newgame", "restart"})
        if (kind == k) return true;
    return false;
}

// What is wrong with an action of a known kind, or empty when it can run.
std::string Problem(const ScriptRunner::Action& a) {
    if ((a.kind == "tap" || a.kind == "drag") && a.card == 0) return "names no card";
    if (a.kind == "screenshot" && a.file.empty()) return "names no file";
    // Checked for every kind, as a line without seconds has 0 or the settle limit. The upper bound
    // keeps the frame count in FramesFor small enough for an int: a day at 60 frames a second is
    // 5,184,000 frames.
    if (a.seconds < 0 || a.seconds > 24 * 3600) return "waits too long";
    if (a.within && (*a.within < 0 || *a.within > 3600)) return "waits too long";
    if (a.kind == "press" && (a.window == 0 || a.path.empty())) return "names no window and path";
    if (a.kind == "expect" && a.log.empty() && (a.window == 0 || !a.open)) return "expects neither a window nor a log line";
    if (a.kind == "clock" && !a.advance && !a.set) return "gives no \"advance\" seconds and no \"set\" time";
    // The step becomes whole seconds on the wall clock; a century either way is more than any
    // test needs and keeps that sum far from overflow.
    if (a.advance && !(*a.advance >= -100 * 366 * 86400.0 && *a.advance <= 100 * 366 * 86400.0))
        return "moves the clock too far";
    return {};
}

}  // namespace

// Lines are gathered from here on, so an expect that opens a script also sees what was logged
// between construction and the run.
ScriptRunner::ScriptRunner(IScriptHost& host) : host_(host) {
    listener_ = Engine::Log::AddListener([this](Engine::Log::Level, std::string_view line) { lines_.emplace_back(line); });
}

// The listener writes to lines_ through this object, so it has to be gone before the members are
// destroyed.
ScriptRunner::~ScriptRunner() { Engine::Log::RemoveListener(listener_); }

std::optional<int64_t> ScriptRunner::ParseLocalTime(std::string_view text) {
    std::tm tm{};
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // sscanf needs a terminating zero, which a string_view does not promise.
    const std::string s(text);
    // The seventh field catches anything behind the seconds: 2027-01-01T00:00:05 fills six fields
    // and passes, while the same text with a Z at its end fills seven and is refused.
    if (std::sscanf(s.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
        return std::nullopt;
    // Second 60 passes here and mktime carries it into the next minute. At 23:59:60 that moves the
    // day on, so the date check after mktime refuses it.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 || year < 1970 ||
        year > 9999 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // Lets mktime find out whether summer time holds on that date; a fixed 0 would put summer
    // times an hour off where clocks change.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime moves a 31st of a short month on; such a date is a typing error, not a time.
    if (t == static_cast<std::time_t>(-1) || tm.tm_mday != day || tm.tm_mon != month - 1) return std::nullopt;
    return static_cast<int64_t>(t);
}

// A bad line does not stop the parsing: it is logged, added to rejected when the caller passes a
// list, and left out of the returned actions. Blank and # lines are skipped but still counted, so
// the numbers match the script's own lines, starting at 1.
std::vector<ScriptRunner::Action> ScriptRunner::Parse(std::string_view text, std::vector<Result>* rejected) {
    std::vector<Action> actions;
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        // The last line needs no newline; the end of the text closes it.
        if (end == std::string_view::npos) end = text.size();
        ++line;
        const std::string row(JsonText::Trim(text.substr(start, end - start)));
        start = end + 1;
        if (row.empty() || row[0] == '#') {
            if (end == text.size()) break;
            continue;
        }
        const JObjectPtr json = JObject::OptParse(row, nullptr);
        Action a;
        a.line = line;
        a.kind = json ? json->OptString("action", "") : "";
        std::string problem;
        if (!json || !Known(a.kind)) {
            problem = "is no action";
        } else {
            a.card = json->OptInt("card", 0);
            a.onto = json->OptInt("onto", 0);
            // A settle without seconds gets the full limit, since 0 would make it look at the
            // table just once and not wait.
            a.seconds = json->OptDouble("seconds", a.kind == "settle" ? SettleLimit : 0);
            a.file = json->OptString("file", "");
            a.window = json->OptInt("window", 0);
            a.path = json->OptString("path", "");
            if (json->Contains("at")) {
                const JArrayPtr at = json->OptArray("at");
                if (!at || at->Count() != 2) {
                    problem = "gives no [x, y] for \"at\"";
                } else {
                    // An entry that yields no number falls back to -1, which the range check
                    // refuses. The values are fractions of the element's box, so 0 and 1 are its
                    // edges.
                    a.at = {at->At(0)->OptFloat(-1), at->At(1)->OptFloat(-1)};
                    if (a.at.x < 0 || a.at.x > 1 || a.at.y < 0 || a.at.y > 1) problem = "presses outside the element";
                }
            }
            // The optional fields are filled only when their key is present, so that "not given"
            // stays apart from false or 0. A count of 0, for example, demands that no such line
            // was logged.
            if (json->Contains("open")) a.open = json->OptBool("open", true);
            a.log = json->OptString("log", "");
            if (json->Contains("count")) a.count = json->OptInt("count", 0);
            if (json->Contains("within")) a.within = json->OptDouble("within", 0);
            if (json->Contains("advance")) a.advance = json->OptDouble("advance", 0);
            a.on = json->OptBool("on", true);
            if (json->Contains("set")) {
                a.set = ParseLocalTime(json->OptString("set", ""));
                if (!a.set) problem = "sets no time of the form 2027-01-01T00:00:05";
            }
            // The field defaults to true, so without this check a network line that forgot it
            // would switch the network on.
            if (a.kind == "network" && !json->Contains("on")) problem = "says neither \"on\": true nor false";
            // Runs only when reading the fields found nothing wrong, so the more exact message is
            // kept.
            if (problem.empty()) problem = Problem(a);
        }
        if (problem.empty()) {
            actions.push_back(std::move(a));
        } else {
            Engine::Log::Warning("[Script] line " + std::to_string(line) + " " + problem + ": " + row);
            if (rejected) rejected->push_back({line, a.kind.empty() ? "?" : a.kind, false, problem});
        }
        if (end == text.size()) break;
    }
    return actions;
}

bool ScriptRunner::RunFile(const std::filesystem::path& script) {
    const std::optional<std::string> text = Engine::AtomicFile::ReadAllText(script);
    if (!text) {
        // An unreadable script leaves no Result, so only the return value and the log tell of it,
        // not Summary.
        Engine::Log::Error("[Script] Cannot read " + script.string());
        return false;
    }
    return RunText(*text);
}

bool ScriptRunner::RunText(std::string_view text) {
    std::vector<Result> rejected;
    const std::vector<Action> actions = Parse(text, &rejected);
    for (Result& r : rejected) Report(std::move(r));
    const bool parsed = rejected.empty();
    // Run stands first on purpose of order: with the operands swapped, one rejected line would
    // skip all the valid actions.
    return Run(actions) && parsed;
}

int ScriptRunner::FramesFor(double seconds) const {
    // The half rounds to the nearest frame: at 0.03 seconds a frame, 0.05 seconds make 1.67, plus
    // 0.5 is 2.17, so 2 frames. Less than half a frame gives 0.
    return static_cast<int>(seconds / host_.FrameSeconds() + 0.5);
}

bool ScriptRunner::Advance(double seconds) {
    const int frames = FramesFor(seconds);
    for (int i = 0; i < frames; ++i) host_.Frame();
    return true;
}

// Both are asked because the built-in block switches the pointer off, while an installed blocker
// may leave the pointer on and answer only through IsShown.
bool ScriptRunner::InputOpen() {
    Engine::World* world = host_.CurrentWorld();
    return world && world->Pointer().Enabled() && !InputBlocker::IsShown();
}

bool ScriptRunner::Settle(double seconds, bool uncovered) {
    const int frames = FramesFor(seconds);
    // Looks once more than it runs frames: before the first and after the last. A table that is
    // already settled therefore costs no frame, and a limit of 0 still gets one look.
    for (int i = 0; i <= frames; ++i) {
        // Asked for anew in each pass, since the frames run here can bring up or replace the
        // table.
        const GameManager* table = host_.Table();
        const bool open = table && InputOpen() && (!uncovered || host_.CoveringWindow().empty());
        // A finished game counts as well, whether or not the table calls itself settled.
        if (open && (table->IsSettled() || table->GameOver())) return true;
        if (i < frames) host_.Frame();
    }
    return false;
}

// Finds a point on the part of the card that the next card leaves free. It returns false when the
// card has no view or lacks the image of the side that shows; point is then left as it was.
bool ScriptRunner::TapPoint(const GameManager& table, int cardId, Engine::Vec2& point) {
    const CardItem* card = table.FindCardView(cardId);
    if (!card || !card->faceImage) return false;
    const Engine::Image* face = card->IsOppened() ? card->faceImage.Get() : card->backImage.Get();
    if (!face) return false;
    const Engine::Rect mine = Engine::Graphic::CanvasBoundsOf(face->GetNode());
    float top = mine.y + mine.height;
    float low = mine.y;
    if (const CardItem* above = card->childCard()) {
        const Engine::Rect next = Engine::Graphic::CanvasBoundsOf(above->GetNode());
        // Only the strip above the next card's top edge is free. For a card from y 100 to 240 with
        // the next one's top at 200, low becomes 200 and the point lies at 220. The clamps keep
        // low within the card when the two do not overlap that way.
        low = std::max(low, std::min(top, next.y + next.height));
        // A next card starting at most 1 unit further right counts as lying straight on top. With
        // left edges at 100 and 130 the card is fanned, and the point's x is 115.
        if (next.x > mine.x + 1) {
            // A fanned waste card shows on its left.
            point = {(mine.x + next.x) / 2, (mine.y + top) / 2};
            return true;
        }
    }
    point = {mine.x + mine.width / 2, (top + low) / 2};
    return true;
}

// Finds the element once, then looks at it frame by frame until it is active, input is on, the
// pointer reaches it and it has stopped moving. If the time runs out, the note gives the reason
// seen in the last look.
ScriptRunner::Result ScriptRunner::Press(const Action& a) {
    Result r{a.line, a.kind, false, ""};
    const std::string what = a.path + " of window " + std::to_string(a.window);
    Engine::WindowManager* windows = host_.Windows();
    Engine::Window* window = windows ? windows->Get(a.window) : nullptr;
    if (!window || !windows->IsOpen(a.window)) {
        r.note = "window " + std::to_string(a.window) + " is not open";
        return r;
    }
    // The frames run below can destroy the node, so it is held by a handle and fetched again in
    // each pass; a plain pointer could dangle.
    const Engine::NodeHandle target(window->Root().Find(a.path));
    if (!target) {
        r.note = "window " + std::to_string(a.window) + " has no element " + a.path;
        return r;
    }
    // Windows slide in behind a block: wait until the element shows and the pointer reaches it.
    const int frames = FramesFor(a.within.value_or(PressLimit));
    std::string blocker;
    // A press and its release are a frame apart: an element still sliding in would have moved
    // away from under the release, and the click would be lost.
    std::optional<Engine::Vec2> last;
    for (int i = 0; i <= frames; ++i) {
        Engine::World* world = host_.CurrentWorld();
        const Engine::Node* node = target.Get();
        // A window or element that goes away ends the wait at once, as this press can no longer
        // succeed.
        if (!world || !node || !windows->IsOpen(a.window)) {
            r.note = what + " went away";
            return r;
        }
        if (!node->ActiveInHierarchy()) {
            blocker = "it is hidden";
        } else if (!world->Pointer().Enabled()) {
            blocker = "input is off";
        } else {
            const Engine::Rect box = Engine::Graphic::CanvasBoundsOf(*node);
            const Engine::Vec2 point{box.x + box.width * a.at.x, box.y + box.height * a.at.y};
            const Engine::Vec2 canvas = world->Screen().CanvasSize();
            const bool onScreen = point.x >= 0 && point.y >= 0 && point.x <= canvas.x && point.y <= canvas.y;
            const Engine::Node* hit = onScreen ? world->Pointer().HitTest(point) : nullptr;
            bool reached = false;
            // The hit may be a child, such as a label in a button, so the walk goes up through the
            // parents until it meets the element.
            for (const Engine::Node* n = hit; n && !reached; n = n->Parent()) reached = n == node;
            // Steady means moved by less than one unit since the last look, compared as squares: a
            // step of (0.6, 0.6) gives 0.72 and passes, (0.8, 0.8) gives 1.28 and does not. The
            // first look has nothing to compare with, so a press needs at least two.
            const bool steady = last && (point - *last).Dot(point - *last) < 1.0f;
            last = point;
            if (reached && steady) {
                world->Pointer().Press(point);
                host_.Frame();
                world->Pointer().Release(point);
                host_.Frame();
                r.ok = true;
                r.note = "pressed " + what;
                return r;
            }
            blocker = !onScreen ? "it lies off the screen"
                      : reached ? "it keeps moving"
                      : hit     ? "it is covered by " + hit->Path()
                                : "nothing takes a press there";
        }
        if (i < frames) host_.Frame();
    }
    r.note = what + " cannot be pressed: " + blocker;
    return r;
}

ScriptRunner::Result ScriptRunner::Expect(const Action& a) {
    Result r{a.line, a.kind, false, ""};
    // A log text takes precedence: when a line gives both a log and a window, only the log is
    // checked.
    if (!a.log.empty()) {
        // The runner's own lines are left out because its reports quote the text searched for.
        // Otherwise a failed expect would itself supply the match for a following one.
        const auto count = [&] {
            int n = 0;
            for (const std::string& l : lines_)
                if (l.find(a.log) != std::string::npos && l.rfind("[Script]", 0) != 0) ++n;
            return n;
        };
        // An exact count is compared at once over the lines gathered so far. No frame is run, so
        // "within" has no effect here.
        if (a.count) {
            const int n = count();
            r.ok = n == *a.count;
            r.note = std::to_string(n) + " lines with \"" + a.log + "\", " + std::to_string(*a.count) + " expected";
            return r;
        }
        const int frames = FramesFor(a.within.value_or(ExpectLimit));
        // Stops at the first match, so a line that was logged already costs no frame.
        for (int i = 0; i <= frames && count() == 0; ++i)
            if (i < frames) host_.Frame();
        r.ok = count() > 0;
        r.note = (r.ok ? "logged \"" : "nothing logged with \"") + a.log + "\"";
        return r;
    }
    const bool wanted = a.open.value_or(true);
    const int frames = FramesFor(a.within.value_or(ExpectLimit));
    for (int i = 0; i <= frames; ++i) {
        Engine::WindowManager* windows = host_.Windows();
        // While there is no window manager neither state counts as met, so even waiting for a
        // closed window goes on.
        if (windows && windows->IsOpen(a.window) == wanted) {
            r.ok = true;
            break;
        }
        if (i < frames) host_.Frame();
    }
    // Success with open wanted and failure with closed wanted both mean an open window, hence the
    // comparison instead of r.ok alone.
    r.note = "window " + std::to_string(a.window) + (r.ok == wanted ? " open" : " closed");
    return r;
}

ScriptRunner::Result ScriptRunner::Clock(const Action& a) {
    Result r{a.line, a.kind, true, ""};
    // A set time wins when a line gives both.
    if (a.set) {
        WallClock::Set(*a.set);
    } else {
        // Problem has refused clock lines with neither value, so advance is present here. The cast
        // drops fractions towards zero: 1.9 moves the clock by 1 second, -1.9 by -1.
        WallClock::Set(WallClock::UnixSeconds() + static_cast<int64_t>(*a.advance));
    }
    // One frame, so the game looks at the calendar before the next action.
    host_.Frame();
    const std::time_t now = static_cast<std::time_t>(WallClock::UnixSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    r.note = std::string("now ") + text;
    return r;
}

// The result starts as ok and the branches take that back. Press, expect and clock build their own
// results and return them directly.
ScriptRunner::Result ScriptRunner::Execute(const Action& a) {
    Result r{a.line, a.kind, true, ""};
    if (IsTableAction(a.kind) && !Settle()) {
        r.ok = false;
        const std::string covering = host_.CoveringWindow();
        r.note = covering.empty() ? "the table did not settle" : "window " + covering + " covers the table";
        return r;
    }
    // Fetched only after Settle, whose frames could have replaced the table or the world.
    GameManager* table = host_.Table();
    Engine::World* world = host_.CurrentWorld();
    GameDataManager* data = table ? table->Data() : nullptr;
    if (a.kind == "tap") {
        Engine::Vec2 point;
        if (!table || !world || !TapPoint(*table, a.card, point)) {
            r.ok = false;
            r.note = "no card " + std::to_string(a.card);
            return r;
        }
        Engine::Node* hit = world->Pointer().HitTest(point);
        const CardItem* reached = nullptr;
        for (Engine::Node* n = hit; n && !reached; n = n->Parent()) reached = n->Get<CardItem>();
        // The first card met on the way up from the hit must be the one named; otherwise the tap
        // would land on a card lying over it.
        if (!reached || reached->Id() != a.card) {
            r.ok = false;
            r.note = "card " + std::to_string(a.card) + " does not show where it can be tapped";
            return r;
        }
        const std::string before = PlaceOf(*table, a.card);
        world->Pointer().Tap(point);
        host_.Frame();
        const std::string after = PlaceOf(*table, a.card);
        // A tap counts only if the card's pile or the card under it changed by the end of one
        // frame.
        r.ok = after != before;
        r.note = r.ok ? "moved " + after : "stayed " + before;
    } else if (a.kind == "stock") {
        CardItemsDeck* deck = table ? table->GetScene().DeckContainer.Get() : nullptr;
        if (!deck || !world) {
            r.ok = false;
            r.note = "no stock";
            return r;
        }
        const std::string before = StockAndWaste(*table);
        world->Pointer().Tap(deck->GetNode());
        host_.Frame();
        r.ok = StockAndWaste(*table) != before;
        r.note = r.ok ? "drew or turned back" : "nothing to draw or turn back";
    } else if (a.kind == "drag") {
        // A hand's drag: pressed where the card shows, carried over a few frames, let go over
        // the pile top it is meant for.
        Engine::Vec2 point;
        CardItem* onto = table ? table->FindCardView(a.onto) : nullptr;
        // When the script names a pile's root, the card taken from it becomes the target, for the
        // drop point as well as for the check afterwards.
        if (onto && onto->isRoot()) onto = onto->GetChildesCard();
        if (!table || !world || !onto || !TapPoint(*table, a.card, point)) {
            r.ok = false;
            r.note = "no card " + std::to_string(a.card) + " or " + std::to_string(a.onto);
            return r;
        }
        const Engine::Vec3 at = onto->GetNode().WorldPosition();
        const Engine::Vec2 end{at.x, at.y};
        world->Pointer().Press(point);
        host_.Frame();
        // A frame follows each step, so the game sees a movement and not a jump: from x 100 to 300
        // the pointer stops at 150, 200, 250 and 300.
        for (float k : {0.25f, 0.5f, 0.75f, 1.0f}) {
            world->Pointer().MoveTo(point + (end - point) * k);
            host_.Frame();
        }
        world->Pointer().Release(end);
        host_.Frame();
        const CardItem* card = table->FindCardView(a.card);
        const CardItem* under = card ? card->parentCard() : nullptr;
        // Compares with the target actually used, while the note repeats the number the script
        // gave.
        r.ok = under && under->Id() == onto->Id();
        r.note = r.ok ? "laid onto " + std::to_string(a.onto) : "refused onto " + std::to_string(a.onto);
    } else if (a.kind == "undo") {
        // Asked before the undo, because afterwards it would tell about the step before that one.
        const bool could = table && table->History().CanUndo();
        if (table) table->UndoGame();
        r.ok = could;
        r.note = could ? "undone" : "nothing to undo";
        host_.Frame();
    } else if (a.kind == "hint") {
        // Taken before HintGame runs, so the note describes the table as it was when the hint was
        // asked for. Finding no hint is still a success.
        const std::vector<MoveStep> steps = table ? table->GetHints() : std::vector<MoveStep>{};
        if (table) table->HintGame();
        if (steps.empty())
            r.note = "no hint";
        else if (steps.front().Kind != MoveStepKind::Move)
            r.note = steps.front().CardId == -100 || steps.front().Kind == MoveStepKind::ReverseDeck
                         ? "turn the waste back"
                         : "draw from the stock";
        else
            r.note = "card " + std::to_string(steps.front().CardId) + " to " + std::to_string(steps.front().TargetId);
        host_.Frame();
    } else if (a.kind == "newgame" || a.kind == "restart") {
        if (!table || !data) {
            r.ok = false;
            r.note = "no table";
            return r;
        }
        if (a.kind == "newgame") {
            data->StartNewGame(false, {}, -1, false);
        } else {
            data->RestartGame();
        }
        // Without this frame Settle could find the table still at rest, before the new deal has
        // begun to move.
        host_.Frame();
        r.ok = Settle();
    } else if (a.kind == "press") {
        return Press(a);
    } else if (a.kind == "expect") {
        return Expect(a);
    } else if (a.kind == "clock") {
        return Clock(a);
    } else if (a.kind == "pause" || a.kind == "resume") {
        host_.SetPaused(a.kind == "pause");
        host_.Frame();
    } else if (a.kind == "network") {
        r.ok = host_.SetNetwork(a.on);
        r.note = r.ok ? (a.on ? "on" : "off") : "this run has no network switch";
    } else if (a.kind == "wait") {
        Advance(a.seconds);
    } else if (a.kind == "settle") {
        // Passes false so that a window over the table does not hold it back, unlike the wait
        // before a table action.
        r.ok = Settle(a.seconds, false);
        if (!r.ok) r.note = "still moving";
    } else if (a.kind == "screenshot") {
        r.ok = host_.Screenshot(a.file);
        r.note = a.file;
    } else if (a.kind == "quit") {
        host_.Quit();
        // Run checks this before the next action, so the lines after a quit are neither executed
        // nor reported.
        quit_ = true;
    } else if (a.kind == "relaunch") {
        // A failed relaunch skips the wait; a successful one must also bring a table that settles
        // within the limit.
        r.ok = host_.Relaunch() && Settle(SettleLimit, false);
        if (!r.ok) r.note = "the game did not start again";
    }
    return r;
}

void ScriptRunner::Report(Result r) {
    Engine::Log::Info("[Script] line " + std::to_string(r.line) + " " + r.kind + ": " + (r.ok ? "ok" : "failed") +
                      (r.note.empty() ? "" : " (" + r.note + ")"));
    if (OnResult) OnResult(r);
    // The result is moved away last, after the log and the callback have read it.
    results_.push_back(std::move(r));
}

bool ScriptRunner::Run(const std::vector<Action>& actions) {
    bool allOk = true;
    for (const Action& a : actions) {
        if (quit_) break;
        // A game that ends by itself stops the script without counting as a failure; the actions
        // left over get no Result.
        if (const Engine::World* world = host_.CurrentWorld(); world && world->QuitRequested()) {
            Engine::Log::Info("[Script] The game ended itself before line " + std::to_string(a.line));
            break;
        }
        // Several expects in a row search the same lines, namely those since the last other action
        // began. Clearing before an expect would throw away what it is meant to find.
        if (a.kind != "expect") lines_.clear();
        Result r = Execute(a);
        if (!r.ok) allOk = false;
        Report(std::move(r));
    }
    return allOk;
}

std::string ScriptRunner::Summary() const {
    size_t failed = 0;
    const Result* first = nullptr;
    for (const Result& r : results_)
        if (!r.ok) {
            ++failed;
            if (!first || r.line < first->line) first = &r;
        }
    std::string line = "script: " + std::to_string(results_.size()) + " actions, " + std::to_string(failed) + " failed";
    if (first)
        line += ", first failure at line " + std::to_string(first->line) + ": " + first->kind +
                (first->note.empty() ? "" : " (" + first->note + ")");
    return line;
}
