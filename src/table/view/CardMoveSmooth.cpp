/*
 * Copies the smoothing time of the chosen kind into smoothTimeMove, which moving cards read
 * through GetSmoothSpeed.
 */
#include "table/view/CardMoveSmooth.h"

void CardMoveSmooth::SetMovingSpeed(MoveSpeedType kind) {
    currentSpeedType = kind;
    // There is no default case, so an unknown kind leaves the earlier time: after Deal it stays
    // 0.07.
    switch (kind) {
        case MoveSpeedType::Deal: smoothTimeMove = speedDeal; break;
        case MoveSpeedType::Deck: smoothTimeMove = speedDeck; break;
        case MoveSpeedType::Move: smoothTimeMove = speedMove; break;
        case MoveSpeedType::Undo: smoothTimeMove = speedUndo; break;
        case MoveSpeedType::Hint: smoothTimeMove = speedHint; break;
        case MoveSpeedType::AutoComplete: smoothTimeMove = speedAutoComplete; break;
        case MoveSpeedType::Solution1x: smoothTimeMove = speedSolution1x; break;
        case MoveSpeedType::Solution2x: smoothTimeMove = speedSolution2x; break;
        case MoveSpeedType::Solution3x: smoothTimeMove = speedSolution3x; break;
    }
}
