#include "foundation/scene/LoadTemplatesOnCreation.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

void LoadTemplatesOnCreation::Awake() {
    Engine::World& world = GetWorld();
    Engine::Node* parent = _asParent ? &GetNode() : nullptr;
    for (const auto& t : Templates)
        if (t) world.Instantiate(*t, parent);
    for (const auto& path : TemplatesInRes) {
        // A missing path is logged by the store ("Not exist template: ...") and skipped.
        auto t = world.Assets().Load<Engine::Template>(Engine::Template::AssetKind, path);
        if (t) world.Instantiate(*t, parent);
    }
}
