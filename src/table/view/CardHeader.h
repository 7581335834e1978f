#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "rules/PileRecord.h"

class CardItem;

// On each pile root: the pile as the saved match keeps it. The header owns one record and
// fills it again at every call, so the game module can hold it between snapshots.
class CardHeader : public Engine::Behaviour {
public:
    void Init(int id, CardItem& root);
    // The root's id and its cards bottom to top, a card counting as face up while its flip to
    // face up is under way. Always the same record.
    const std::shared_ptr<PileRecord>& GetAllChildCard();
    const std::shared_ptr<PileRecord>& Record() const { return record_; }

private:
    Engine::Handle<CardItem> root_;
    std::shared_ptr<PileRecord> record_ = std::make_shared<PileRecord>();
};
