#include "table/ScriptRunner.h"

#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonText.h"
#include "progress/GameDataManager.h"
#include "table/GameManager.h"
#include "table/InputBlocker.h"
#include "table/view/CardItem.h"
#include "table/view/CardItemsDeck.h"

namespace {

bool Known(const std::string& kind) {
    for (const char* k : {"tap", "stock", "drag", "undo", "hint", "newgame", "restart", "wait", "settle", "screenshot",
                          "quit", "relaunch"})
        if (kind == k) return true;
    return false;
}

// Where the card lies now: its pile and what lies on it, for the log.
std::string PlaceOf(const GameManager& table, int id) {
    const CardItem* card = table.FindCardView(id);
    if (!card) return "nowhere";
    const CardItem* root = card->FirstCard();
    const CardItem* under = card->parentCard();
    return "on " + std::to_string(under ? under->Id() : 0) + " in pile " + std::to_string(root ? root->Id() : 0);
}

}  // namespace

std::vector<ScriptRunner::Action> ScriptRunner::Parse(std::string_view text) {
    std::vector<Action> actions;
    int line = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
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
        if (!json || !Known(a.kind)) {
            Engine::Log::Warning("[Script] line " + std::to_string(line) + " is no action: " + row);
        } else {
            a.card = json->OptInt("card", 0);
            a.onto = json->OptInt("onto", 0);
            a.seconds = json->OptDouble("seconds", a.kind == "settle" ? SettleLimit : 0);
            a.file = json->OptString("file", "");
            if ((a.kind == "tap" || a.kind == "drag") && a.card == 0) {
                Engine::Log::Warning("[Script] line " + std::to_string(line) + " names no card: " + row);
            } else if (a.kind == "screenshot" && a.file.empty()) {
                Engine::Log::Warning("[Script] line " + std::to_string(line) + " names no file: " + row);
            } else if (a.seconds < 0 || a.seconds > 24 * 3600) {
                Engine::Log::Warning("[Script] line " + std::to_string(line) + " waits too long: " + row);
            } else {
                actions.push_back(std::move(a));
            }
        }
        if (end == text.size()) break;
    }
    return actions;
}

bool ScriptRunner::RunFile(const std::filesystem::path& script) {
    const std::optional<std::string> text = Engine::AtomicFile::ReadAllText(script);
    if (!text) {
        Engine::Log::Error("[Script] Cannot read " + script.string());
        return false;
    }
    return Run(Parse(*text));
}

bool ScriptRunner::Advance(double seconds) {
    const double frame = host_.FrameSeconds();
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i) host_.Frame();
    return true;
}

bool ScriptRunner::InputOpen() {
    Engine::World* world = host_.CurrentWorld();
    return world && world->Pointer().Enabled() && !InputBlocker::IsShown();
}

bool ScriptRunner::Settle(double seconds) {
    const int frames = static_cast<int>(seconds / host_.FrameSeconds() + 0.5);
    for (int i = 0; i <= frames; ++i) {
        const GameManager* table = host_.Table();
        if (table && table->IsSettled() && InputOpen()) return true;
        if (table && table->GameOver() && InputOpen()) return true;
        if (i < frames) host_.Frame();
    }
    return false;
}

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
        low = std::max(low, std::min(top, next.y + next.height));
        if (next.x > mine.x + 1) {
            // A fanned waste card shows on its left.
            point = {(mine.x + next.x) / 2, (mine.y + top) / 2};
            return true;
        }
    }
    point = {mine.x + mine.width / 2, (top + low) / 2};
    return true;
}

ScriptRunner::Result ScriptRunner::Execute(const Action& a) {
    Result r{a.line, a.kind, true, ""};
    const bool playerAction = a.kind == "tap" || a.kind == "stock" || a.kind == "drag" || a.kind == "undo" ||
                              a.kind == "hint" || a.kind == "newgame" || a.kind == "restart";
    if (playerAction && !Settle()) {
        r.ok = false;
        r.note = "the table did not settle";
        return r;
    }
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
        if (!reached || reached->Id() != a.card) {
            r.ok = false;
            r.note = "card " + std::to_string(a.card) + " does not show where it can be tapped";
            return r;
        }
        const std::string before = PlaceOf(*table, a.card);
        world->Pointer().Tap(point);
        host_.Frame();
        const std::string after = PlaceOf(*table, a.card);
        r.ok = after != before;
        r.note = r.ok ? "moved " + after : "stayed " + before;
    } else if (a.kind == "stock") {
        CardItemsDeck* deck = table ? table->GetScene().DeckContainer.Get() : nullptr;
        if (!deck || !world) {
            r.ok = false;
            r.note = "no stock";
            return r;
        }
        const size_t before = data ? data->ClickCard.cards.size() : 0;
        world->Pointer().Tap(deck->GetNode());
        host_.Frame();
        const size_t after = data ? data->ClickCard.cards.size() : 0;
        r.ok = after > before;
        r.note = r.ok ? "drew or turned back" : "nothing to draw or turn back";
    } else if (a.kind == "drag") {
        // A hand's drag: pressed where the card shows, carried over a few frames, let go over
        // the pile top it is meant for.
        Engine::Vec2 point;
        CardItem* onto = table ? table->FindCardView(a.onto) : nullptr;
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
        for (float k : {0.25f, 0.5f, 0.75f, 1.0f}) {
            world->Pointer().MoveTo(point + (end - point) * k);
            host_.Frame();
        }
        world->Pointer().Release(end);
        host_.Frame();
        const CardItem* card = table->FindCardView(a.card);
        const CardItem* under = card ? card->parentCard() : nullptr;
        r.ok = under && under->Id() == onto->Id();
        r.note = r.ok ? "laid onto " + std::to_string(a.onto) : "refused onto " + std::to_string(a.onto);
    } else if (a.kind == "undo") {
        const bool could = table && table->History().CanUndo();
        if (table) table->UndoGame();
        r.ok = could;
        r.note = could ? "undone" : "nothing to undo";
        host_.Frame();
    } else if (a.kind == "hint") {
        const std::vector<MoveStep> steps = table ? table->GetHints() : std::vector<MoveStep>{};
        if (table) table->HintGame();
        r.note = steps.empty() ? "no hint" : "card " + std::to_string(steps.front().CardId) + " to " +
                                               std::to_string(steps.front().TargetId);
        host_.Frame();
    } else if (a.kind == "newgame" || a.kind == "restart") {
        if (!table || !data) {
            r.ok = false;
            r.note = "no table";
            return r;
        }
        // The game menu's buttons.
        if (a.kind == "newgame") {
            data->StartNewGame(false, {}, -1, false);
        } else {
            data->RestartGame();
        }
        host_.Frame();
        r.ok = Settle();
    } else if (a.kind == "wait") {
        Advance(a.seconds);
    } else if (a.kind == "settle") {
        r.ok = Settle(a.seconds);
        if (!r.ok) r.note = "still moving";
    } else if (a.kind == "screenshot") {
        r.ok = host_.Screenshot(a.file);
        r.note = a.file;
    } else if (a.kind == "quit") {
        host_.Quit();
        quit_ = true;
    } else if (a.kind == "relaunch") {
        r.ok = host_.Relaunch() && Settle();
        if (!r.ok) r.note = "the game did not start again";
    }
    return r;
}

bool ScriptRunner::Run(const std::vector<Action>& actions) {
    bool allOk = true;
    for (const Action& a : actions) {
        if (quit_) break;
        Result r = Execute(a);
        Engine::Log::Info("[Script] line " + std::to_string(r.line) + " " + r.kind + ": " + (r.ok ? "ok" : "failed") +
                          (r.note.empty() ? "" : " (" + r.note + ")"));
        // A move the rules refuse is the script's business; only a script that cannot go on fails.
        if (!r.ok && (r.kind == "settle" || r.kind == "relaunch" || r.kind == "screenshot" || r.kind == "newgame" ||
                      r.kind == "restart"))
            allOk = false;
        if (OnResult) OnResult(r);
        results_.push_back(std::move(r));
    }
    return allOk;
}
