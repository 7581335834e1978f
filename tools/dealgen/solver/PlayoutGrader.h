#pragma once

#include <cstdint>

#include "tools/dealgen/solver/Deal.h"
#include "tools/dealgen/solver/DealRandom.h"

namespace DealGen {

// How a deal plays for someone who sees only the face-up cards: a greedy player that prefers
// a foundation move, then a run that turns up a face-down card, then the waste card to a
// column, then splitting a run to free a card for a foundation, and else draws; ties are
// broken at random. It gives up when a whole pass through the stock brought nothing.
class PlayoutGrader {
public:
    static constexpr int DefaultPlayouts = 256;

    struct Summary {
        int Wins = 0;   // playouts that won
        int Cards = 0;  // foundation cards at the end, summed over the playouts
    };

    explicit PlayoutGrader(int playouts = DefaultPlayouts) : playouts(playouts) {}

    int Playouts() const { return playouts; }
    // `Playouts()` games of the deal; the same seed always gives the same summary.
    Summary Grade(const Deal& deal, int drawCount, uint64_t seed) const;

    // One game; the cards it brought to the foundations (52 for a win).
    static int PlayOut(const Deal& deal, int drawCount, DealRandom& random);

private:
    int playouts;
};

}  // namespace DealGen
