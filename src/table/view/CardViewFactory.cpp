/*
 * Instantiates the card template under the parent, then activates and initialises the resulting
 * card view. Failures are logged and return null, so callers must check the result.
 */
#include "table/view/CardViewFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "table/view/CardItem.h"

CardViewFactory::CardViewFactory(Engine::TemplateRef cardTemplate, Engine::Node& parent)
    : template_(std::move(cardTemplate)), parent_(&parent) {}

CardItem* CardViewFactory::CreateCard(int id, bool opened, int suit, int rank) {
    // The parent is held by a handle because it may be destroyed before the factory.
    Engine::Node* parent = parent_.Get();
    if (!parent || !template_) {
        Engine::Log::Error("[CardViewFactory] no card template or parent for card " + std::to_string(id));
        return nullptr;
    }
    Engine::Node* node = parent->GetWorld().Instantiate(*template_, parent);
    CardItem* card = node ? node->Get<CardItem>() : nullptr;
    if (!card) {
        Engine::Log::Error("[CardViewFactory] the card template makes no card view");
        // Removes the node just built, which would otherwise stay under the parent without a card
        // view.
        if (node) node->Destroy();
        return nullptr;
    }
    node->SetActive(true);
    card->InitCard(id, opened, suit, rank);
    return card;
}
