#include "rules/MoveScore.h"

MoveScore MoveScore::Of(ScoringMode mode, bool exposes, bool fromFoundation, bool toFoundation,
                        bool fromTableau, bool toTableau) {
    const bool standard = mode == ScoringMode::Standard;
    MoveScore score;
    if (exposes && standard) score.exposure = MinorScore;
    const int onFoundation = standard ? MajorScore : MinorScore;
    // From one foundation to another scores nothing: it would pay for moving an ace back and
    // forth without end.
    if (toFoundation && !fromFoundation) {
        score.move = onFoundation;
        score.foundationMove = true;
    } else if (fromFoundation && !toFoundation) {
        score.move = -onFoundation;
        score.foundationMove = true;
    } else if (standard && !fromTableau && toTableau) {
        score.move = MinorScore;
    }
    return score;
}
