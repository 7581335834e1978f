#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

class CardItem;
class ICardTable;

// On each column root: spreads the column's cards downwards and, when the column would run
// past the height the table allows, squeezes the gaps between face-up cards (only those) so
// that a long column always stays on the screen.
class CardDistance : public Engine::Behaviour {
public:
    static constexpr float FaceUpGap = -80;
    static constexpr float RangeBetweenCloseCard = -40;
    static constexpr float RangeBetweenCloseCardLandscape = -20;
    // Face-up cards stay at least this far apart, however long the column.
    static constexpr float MinGap = -1;

    // The views in the column (root included) when it was last spaced; 0 forces the next.
    int lastCount = 0;

    void Init(CardItem& root, ICardTable& table);
    // Decides whether the column must be spaced again and schedules it a moment later.
    void CheckDistanceCard(bool reset);
    bool SpacingPending() const { return spacing_.IsRunning(); }

    // The gaps the column's cards take (one per card from the second up), and the squeeze of
    // the face-up gaps that keeps it within gameHeight.
    struct Spacing {
        std::vector<float> gaps;
        std::vector<bool> openPair;
    };
    static Spacing Compute(const std::vector<CardItem*>& cards, bool portrait, float gameHeight);

protected:
    void Start() override;

private:
    Engine::Routine SpacingRoutine();
    Engine::Routine SettleRoutine();
    std::vector<CardItem*> Column() const;
    bool CloseGap() const;

    CardItem* root_ = nullptr;
    ICardTable* table_ = nullptr;
    Engine::RoutineHandle spacing_;
};
