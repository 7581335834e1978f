#pragma once

namespace Engine {
class Node;
class World;
}  // namespace Engine

class GameManager;

// Lays out the table's scene: the backdrop, the board with the stock place, the thirteen pile
// roots and the marks the layout needs, the card template every card view is made from, and
// the table controller over it all. The world's assets must know the interface kinds
// (atlases, sprites).
class TableScene {
public:
    // The table under parent (a root of its own when null), filling it.
    static GameManager& Build(Engine::World& world, Engine::Node* parent = nullptr);
};
