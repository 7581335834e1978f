#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A second, deliberately plain Klondike table for checking the solver's lines: twelve piles of
// the game's model (stock, four foundations, seven columns), drawn cards kept face up at the
// stock's end, and every action checked against the drop rules before it is made. It shares no
// code with the solver.
class ReplayTable {
public:
    struct Card {
        int Id;
        bool Open;
    };

    // Nothing unless the text is a 52-entry deal string.
    static std::optional<ReplayTable> Deal(std::string_view dealString, int drawCount);

    // Each returns an empty text when done, else why the action is not allowed (nothing changes).
    std::string Draw();
    std::string Recycle();
    std::string Move(int cardId, int targetId);
    // Runs a solution's text form; the first refused action, with its position, or empty.
    std::string Play(std::string_view solution);

    bool IsWon() const;
    const std::vector<Card>& Pile(int pileId) const { return piles[IndexOf(pileId)]; }

private:
    static int IndexOf(int pileId);  // 0 stock, 1-4 foundations, 5-11 columns; -1 for none
    int Undrawn() const;

    int drawCount = 1;
    std::array<std::vector<Card>, 12> piles;
};
