/*
 * Turns deal records into tab-separated text and back. The text builders and the parsers share the
 * two header constants, so a file whose columns were changed is refused at its first line. Parsing
 * goes through Rows, which cuts the text into fields, then checks each row's numbers and its
 * solution; one bad row rejects the whole file. WriteAll rates both tables, builds the six texts
 * and hands each to AtomicTextFile.
 */
#include "tools/dealgen/tables/DealTableFiles.h"

#include <charconv>

#include "tools/dealgen/tables/AtomicTextFile.h"
#include "tools/dealgen/tables/DifficultyRanking.h"

namespace DealGen {

namespace {

constexpr std::string_view SolutionsHeader = "Id\tSeed\tNodes\tPlayouts\tPlayoutWins\tPlayoutCards\tActions\tRecycles\tSolution";
constexpr std::string_view FirstDealHeader = "Draw\tNodes\tActions\tRecycles\tSolution\tLevelConfig";

template <typename T>
void Append(std::string& text, T value) {
    // The longest 64-bit integer takes 20 characters, so the conversion always fits and its error
    // code needs no check.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, end);
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole field has to be consumed: "12" passes, while "12x" stops early and fails, as does
    // a number too large for the type.
    return ec == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The parts are views into `text`, which must outlive them. Empty fields are kept, so "a\t\tb"
    // gives three parts and a row's column count stays reliable.
    std::vector<std::string_view> parts;
    size_t pos = 0;
    for (;;) {
        const size_t end = text.find(separator, pos);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(pos));
            return parts;
        }
        parts.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
}

// The data lines of a table whose first line must be `header`; nothing when it is not.
std::optional<std::vector<std::vector<std::string_view>>> Rows(std::string_view text, std::string_view header) {
    // A last line without its newline counts as cut off. The final newline is then dropped, since
    // Split would otherwise add an empty row after it. A table with only its header gives an empty
    // list, not a failure.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    text.remove_suffix(1);
    auto lines = Split(text, '\n');
    if (lines.empty() || lines[0] != header) return std::nullopt;
    std::vector<std::vector<std::string_view>> rows;
    for (size_t i = 1; i < lines.size(); ++i) rows.push_back(Split(lines[i], '\t'));
    return rows;
}

}  // namespace

std::string DealTableFiles::DealTableText(const std::vector<DealRecord>& records) {
    std::string text = "Id\tLevelConfig\n";
    for (const DealRecord& r : records) {
        Append(text, r.Id);
        text += '\t';
        text += r.Cards.ToDealString();
        text += '\n';
    }
    return text;
}

std::string DealTableFiles::SolutionsText(const std::vector<DealRecord>& records) {
    std::string text(SolutionsHeader);
    text += '\n';
    for (const DealRecord& r : records) {
        // This order has to match SolutionsHeader and the row indexes in ParseSolutions. The casts
        // give the braced list the single type it needs.
        for (uint64_t field : {uint64_t(r.Id), r.Seed, r.Nodes, uint64_t(r.Playouts), uint64_t(r.PlayoutWins),
                               uint64_t(r.PlayoutCards), uint64_t(r.Actions()), uint64_t(r.Recycles())}) {
            Append(text, field);
            text += '\t';
        }
        text += r.Steps.ToText();
        text += '\n';
    }
    return text;
}

std::string DealTableFiles::DifficultyText(const std::vector<int>& one, const std::vector<int>& three) {
    std::string text = "Id\tOneDifficulty\tThreeDifficulty\n";
    // The id is the position in the lists, which agrees with the ids DealTableGenerator::Build
    // hands out from 0. Rows stop at the shorter list.
    for (size_t i = 0; i < one.size() && i < three.size(); ++i) {
        Append(text, i);
        text += '\t';
        Append(text, one[i]);
        text += '\t';
        Append(text, three[i]);
        text += '\n';
    }
    return text;
}

std::string DealTableFiles::FirstDealText(const DealRecord (&first)[2]) {
    std::string text(FirstDealHeader);
    text += '\n';
    for (int k = 0; k < 2; ++k) {
        const DealRecord& r = first[k];
        // `k` 0 writes draw count 1 and `k` 1 writes 3, matching the order of `first`.
        for (uint64_t field : {uint64_t(k == 0 ? 1 : 3), r.Nodes, uint64_t(r.Actions()), uint64_t(r.Recycles())}) {
            Append(text, field);
            text += '\t';
        }
        text += r.Steps.ToText();
        text += '\t';
        text += r.Cards.ToDealString();
        text += '\n';
    }
    return text;
}

std::optional<std::vector<DealRecord>> DealTableFiles::ParseSolutions(std::string_view text) {
    auto rows = Rows(text, SolutionsHeader);
    if (!rows) return std::nullopt;
    std::vector<DealRecord> records;
    for (const auto& row : *rows) {
        DealRecord r;
        int actions = 0, recycles = 0;
        if (row.size() != 9 || !ParseNumber(row[0], r.Id) || !ParseNumber(row[1], r.Seed) || !ParseNumber(row[2], r.Nodes) ||
            !ParseNumber(row[3], r.Playouts) || !ParseNumber(row[4], r.PlayoutWins) || !ParseNumber(row[5], r.PlayoutCards) ||
            !ParseNumber(row[6], actions) || !ParseNumber(row[7], recycles))
            return std::nullopt;
        auto steps = Solution::Parse(row[8]);
        if (!steps || r.Actions() != 0) return std::nullopt;
        r.Steps = std::move(*steps);
        // Both counts can be derived from the steps, so they serve as a cross-check: a row with 90
        // in its Actions column but 89 parsed steps is refused.
        if (r.Actions() != actions || r.Recycles() != recycles) return std::nullopt;
        // The cards are not in this file. A change to what Deal::Shuffled deals for a seed would
        // pair old solutions with different cards.
        r.Cards = Deal::Shuffled(r.Seed);
        records.push_back(std::move(r));
    }
    return records;
}

std::optional<std::vector<std::pair<int, DealRecord>>> DealTableFiles::ParseFirstDeal(std::string_view text) {
    auto rows = Rows(text, FirstDealHeader);
    if (!rows) return std::nullopt;
    std::vector<std::pair<int, DealRecord>> proofs;
    for (const auto& row : *rows) {
        DealRecord r;
        int draw = 0, actions = 0, recycles = 0;
        if (row.size() != 6 || !ParseNumber(row[0], draw) || !ParseNumber(row[1], r.Nodes) || !ParseNumber(row[2], actions) ||
            !ParseNumber(row[3], recycles))
            return std::nullopt;
        auto steps = Solution::Parse(row[4]);
        auto deal = Deal::Parse(row[5]);
        if (!steps || !deal) return std::nullopt;
        r.Steps = std::move(*steps);
        // These rows carry the cards themselves and no seed, so Seed stays 0 in the record.
        r.Cards = *deal;
        if (r.Actions() != actions || r.Recycles() != recycles) return std::nullopt;
        proofs.emplace_back(draw, std::move(r));
    }
    return proofs;
}

bool DealTableFiles::WriteAll(const std::filesystem::path& folder, const std::vector<DealRecord>& one,
                              const std::vector<DealRecord>& three, const DealRecord (&first)[2]) {
    // Each table is rated by itself, so a rating compares a deal only with others of the same draw
    // count.
    const std::vector<int> oneRatings = DifficultyRanking::Rate(one);
    const std::vector<int> threeRatings = DifficultyRanking::Rate(three);
    bool ok = true;
    // `&=` does not short-circuit: after one failure the remaining files are still written, so a
    // false result can leave new files beside old ones.
    ok &= AtomicTextFile::Write(folder / OneCardTable, DealTableText(one));
    ok &= AtomicTextFile::Write(folder / ThreeCardTable, DealTableText(three));
    ok &= AtomicTextFile::Write(folder / DifficultyTable, DifficultyText(oneRatings, threeRatings));
    ok &= AtomicTextFile::Write(folder / OneCardSolutions, SolutionsText(one));
    ok &= AtomicTextFile::Write(folder / ThreeCardSolutions, SolutionsText(three));
    ok &= AtomicTextFile::Write(folder / FirstDealSolutions, FirstDealText(first));
    return ok;
}

}  // namespace DealGen
