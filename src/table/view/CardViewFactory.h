#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Template.h"

class CardItem;

// Makes card views from the card template, under one parent.
class CardViewFactory {
public:
    CardViewFactory(Engine::TemplateRef cardTemplate, Engine::Node& parent);

    // Null (logged) when the template builds no card view or the parent is gone.
    CardItem* CreateCard(int id, bool opened, int suit, int rank);

private:
    Engine::TemplateRef template_;
    Engine::NodeHandle parent_;
};
