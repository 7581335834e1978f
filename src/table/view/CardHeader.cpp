/*
 * Keeps one record per pile, cleared and refilled from the root's cards at each snapshot; without
 * a root it holds no cards.
 */
#include "table/view/CardHeader.h"

#include "table/view/CardItem.h"

void CardHeader::Init(int id, CardItem& root) {
    root_ = Engine::Handle<CardItem>(&root);
    record_->id = id;
}

const std::shared_ptr<PileRecord>& CardHeader::GetAllChildCard() {
    record_->cards.clear();
    if (CardItem* root = root_.Get()) {
        for (CardItem* card : root->GetChildCardsList()) record_->cards.push_back({card->Id(), 0, 0, card->ShowsOpen()});
    }
    return record_;
}
