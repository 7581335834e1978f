/*
 * Spaces the cards of one column. CheckDistanceCard decides whether a new spacing is forced and
 * starts SpacingRoutine, which waits briefly, compares the view count with lastCount, asks Compute
 * for the gaps and applies them. Gaps are negative y offsets, so a larger value means cards closer
 * together.
 */
#include "table/view/CardDistance.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "table/view/CardItem.h"
#include "table/view/ICardTable.h"

void CardDistance::Init(CardItem& root, ICardTable& table) {
    root_ = &root;
    table_ = &table;
}

std::vector<CardItem*> CardDistance::Column() const {
    std::vector<CardItem*> cards;
    if (root_) cards = root_->GetChildCardsList();
    return cards;
}

void CardDistance::Start() { StartRoutine(SettleRoutine()); }

// An unchanged column is not spaced again by the first check after the table is laid out.
Engine::Routine CardDistance::SettleRoutine() {
    co_await Engine::WaitSeconds(1);
    lastCount = static_cast<int>(Column().size()) + 1;
}

// Reports a column that needs spacing although its count is unchanged: a card less than 10 below
// the one it lies on, or a card whose position is outside the canvas.
bool CardDistance::CloseGap() const {
    const Engine::Vec2 canvas = GetWorld().Screen().CanvasSize();
    for (CardItem* card : Column()) {
        if (CardItem* above = card->childCard(); above && above->GetNode().LocalPosition().y > -10) return true;
        const Engine::Vec3 p = card->GetNode().WorldPosition();
        if (p.x < 0 || p.x > canvas.x || p.y < 0 || p.y > canvas.y) return true;
    }
    return false;
}

void CardDistance::CheckDistanceCard(bool reset) {
    // Stopping the pending routine merges a burst of calls into one spacing, 0.1 seconds after the
    // last.
    spacing_.Stop();
    if (reset) lastCount = 0;
    if (CloseGap()) lastCount = 0;
    spacing_ = StartRoutine(SpacingRoutine());
}

// Only pairs with both cards face up share the squeeze. Five open cards at height 400 give a total
// of -320, an overflow of 150 + 320 - 350 = 120 and a squeeze of 120 / 4 = 30, so each gap becomes
// -50.
CardDistance::Spacing CardDistance::Compute(const std::vector<CardItem*>& cards, bool portrait, float gameHeight) {
    Spacing s;
    const float closed = portrait ? RangeBetweenCloseCard : RangeBetweenCloseCardLandscape;
    float total = 0;
    int pairs = 0;
    for (size_t i = 1; i < cards.size(); ++i) {
        const bool open = cards[i]->ShowsOpen() && cards[i - 1]->ShowsOpen();
        s.openPair.push_back(open);
        s.gaps.push_back(open ? FaceUpGap : closed);
        total += s.gaps.back();
        if (open) ++pairs;
    }
    const float overflow = 150 - total - (gameHeight - 50);
    const float squeeze = overflow > 0 && pairs > 0 ? overflow / static_cast<float>(pairs) : 0;
    for (size_t i = 0; i < s.gaps.size(); ++i) {
        if (s.openPair[i]) s.gaps[i] = std::min(FaceUpGap + squeeze, MinGap);
    }
    return s;
}

Engine::Routine CardDistance::SpacingRoutine() {
    co_await Engine::WaitSeconds(0.1);
    if (!root_ || !table_) co_return;
    const std::vector<CardItem*> cards = Column();
    const int count = static_cast<int>(cards.size()) + 1;
    if (count == lastCount) co_return;
    // Stored before the short-column exit, so an empty or one-card column counts as spaced too.
    lastCount = count;
    if (cards.size() < 2) co_return;
    const Spacing s = Compute(cards, GetWorld().Screen().IsPortrait(), table_->GameHeight());
    const bool ready = table_->LoadSuccess();
    for (size_t i = 1; i < cards.size(); ++i) {
        CardItem& card = *cards[i];
        const float gap = s.gaps[i - 1];
        if (s.openPair[i - 1]) {
            card.offsetForAllChildsOpened = {0, gap};
        } else {
            card.offsetForAllChilds = {0, gap};
        }
        CardItem& under = *cards[i - 1];
        if (ready) {
            // Once the table has loaded, the card glides to its place; before that it is put there
            // at once.
            card.ShowRespace(under.GetNode(), {0, gap});
        } else {
            card.GetNode().SetLocalPosition({0, gap, 0});
        }
    }
}
