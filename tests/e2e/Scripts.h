#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "E2eRun.h"
#include "engine/core/Node.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "progress/GameDataManager.h"
#include "progress/PileRecordJson.h"
#include "rules/DeckParse.h"
#include "table/GameManager.h"
#include "table/view/CardHeader.h"
#include "table/view/CardItem.h"

// Readable failures for pile lists.
inline void PrintTo(const PileRecord& p, std::ostream* os) {
    *os << p.id << ":";
    for (const StepRecord& c : p.cards) *os << " " << c.id << (c.isOpen ? "+" : "-");
}

namespace Scripts {

// A committed script's lines, with its pictures sent to `shots` (docs/ when the pictures are
// made again, see ShotFolder).
inline std::vector<std::string> ScriptLines(const std::string& name, const std::filesystem::path& shots) {
    std::ifstream in(std::filesystem::path("tests/e2e/scripts") / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const std::string file = "\"file\":\"";
        if (const size_t at = line.find(file); at != std::string::npos)
            line.insert(at + file.size(), (shots / "").string());
        lines.push_back(line);
    }
    return lines;
}

// The line number, counted from 1 as the runner counts, of the first script line after line
// `after` that holds `text`.
inline int LineOf(const std::vector<std::string>& lines, const std::string& text, int after = 0) {
    for (size_t i = static_cast<size_t>(after < 0 ? 0 : after); i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no script line holds " << text;
    return -1;
}

// KL_E2E_SHOTS when the pictures are made again, otherwise the run's own folder.
inline std::filesystem::path ShotFolder(const E2eRun& run) {
    const char* env = std::getenv("KL_E2E_SHOTS");
    return env ? std::filesystem::path(env) : run.Folder();
}

inline std::string Tap(int card) { return R"({"action":"tap","card":)" + std::to_string(card) + "}"; }
inline std::string Drag(int card, int onto) {
    return R"({"action":"drag","card":)" + std::to_string(card) + R"(,"onto":)" + std::to_string(onto) + "}";
}
inline const std::string Stock = R"({"action":"stock"})";
inline const std::string Undo = R"({"action":"undo"})";
inline const std::string Settle = R"({"action":"settle"})";
inline const std::string Quit = R"({"action":"quit"})";
inline const std::string Relaunch = R"({"action":"relaunch"})";

// One launch: the game up, the first interstitial (if any) over, the table still, and quit.
inline const std::vector<std::string> FirstMinutes = {
    Settle, R"({"action":"expect","window":1001,"open":true})", R"({"action":"wait","seconds":4})", Settle, Quit,
};

inline std::vector<PileRecord> Piles(const JObjectPtr& game) {
    std::vector<PileRecord> piles;
    for (const JTokenPtr& p : *game->OptArray("DataInMatch")) piles.push_back(PileRecordJson::ReadPile(p));
    return piles;
}

// The table's piles as its headers record them.
inline std::vector<PileRecord> Shown(GameManager& table) {
    std::vector<PileRecord> piles;
    for (int id : {-105, -106, -107, -108, -109, -110, -111, -101, -102, -103, -104, -100, -300})
        piles.push_back(*table.FindCardView(id)->GetNode().Get<CardHeader>()->GetAllChildCard());
    return piles;
}

// The first deal as dealt, in the order the table saves its piles.
inline std::vector<PileRecord> Dealt() {
    const std::vector<Card> cards = *DeckParse::Parse(GameDataManager::FirstDeal);
    std::vector<PileRecord> piles;
    size_t next = 0;
    for (int i = 0; i < 7; ++i) {
        PileRecord r;
        r.id = -105 - i;
        for (int j = 0; j <= i; ++j) r.cards.push_back({cards[next++].Id, 0, 0, j == i});
        piles.push_back(r);
    }
    for (int f = 0; f < 4; ++f) piles.push_back({-101 - f, {}});
    PileRecord stock;
    stock.id = -100;
    for (size_t k = 51; k >= 28; --k) stock.cards.push_back({cards[k].Id, 0, 0, false});
    piles.push_back(stock);
    piles.push_back({-300, {}});
    return piles;
}

// The first deal after its ace of diamonds went up from the fourth column.
inline std::vector<PileRecord> AfterTheFirstAce() {
    std::vector<PileRecord> piles = Dealt();
    piles[3].cards.pop_back();
    piles[3].cards.back().isOpen = true;
    piles[7].cards.push_back({14, 0, 0, true});
    return piles;
}

// The saved document with this game module object.
inline std::string SaveOf(const JObjectPtr& game) {
    auto all = JObject::New();
    all->Set("ModGame", game);
    return all->ToString();
}

inline JArrayPtr ToJson(const std::vector<PileRecord>& piles) {
    auto match = JArray::New();
    for (const PileRecord& p : piles) match->Add(JTokenPtr(PileRecordJson::ToJson(p)));
    return match;
}

// The first-play guide's close button, for runs on a fresh player that the guide opens over.
inline const std::string CloseGuide = R"({"action":"press","window":1009,"path":"Content/Title/BtnClose"})";

// Past the first-play guide (see E2eRun::PastTheGuide) with one game setting changed.
inline void PastTheGuideWith(E2eRun& run, const std::string& setting, bool value) {
    run.PastTheGuide();
    const JObjectPtr document = E2eRun::Document(run.Folder() / "data");
    document->OptObject("ModGame")->Set(setting, JToken::Create(value));
    run.WriteSave(document->ToString());
}

// The cell of a solution table's row whose first cell is `key`; empty when there is none.
inline std::string SolutionCell(const std::string& table, const std::string& key, size_t column) {
    std::ifstream in(std::string(KL_SOURCE_DIR) + "/assets/data/deals/" + table);
    for (std::string row; std::getline(in, row);) {
        std::vector<std::string> cols;
        std::stringstream cells(row);
        for (std::string c; std::getline(cells, c, '\t');) cols.push_back(c);
        if (cols.size() > column && cols[0] == key) return cols[column];
    }
    return {};
}

// A winning line as script moves after a settle: "D", "D4" and "R" tap the stock; "29>38"
// lays a card onto a card or a pile. Building a foundation has one place a tap can send the
// card to, so those moves are taps; every other move is dragged to the place the line names.
inline std::vector<std::string> MovesOf(const std::string& line) {
    std::vector<std::string> moves{Settle};
    std::stringstream words(line);
    for (std::string w; words >> w;) {
        if (w == "D" || w == "R") {
            moves.push_back(Stock);
        } else if (w[0] == 'D') {
            for (int i = std::stoi(w.substr(1)); i > 0; --i) moves.push_back(Stock);
        } else {
            const size_t at = w.find('>');
            const int card = std::stoi(w.substr(0, at));
            const int onto = std::stoi(w.substr(at + 1));
            const bool foundationBuild = onto > 0 && onto == card - 1 && (card - 1) % 13 != 0;
            moves.push_back(foundationBuild ? Tap(card) : Drag(card, onto));
        }
    }
    return moves;
}

}  // namespace Scripts
