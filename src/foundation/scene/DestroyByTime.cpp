#include "foundation/scene/DestroyByTime.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

void DestroyByTime::Start() {
    if (hideObject) return;
    // The delay is fixed now; the timer ends with the object if something else removes it.
    Engine::NodeHandle node(GetNode());
    destroyTimer_ = GetWorld().Timers().After(destroyTime, Engine::Owner(GetNode()), [node] {
        if (Engine::Node* n = node.Get()) n->Destroy();
    });
}

void DestroyByTime::FixedUpdate() {
    if (!hideObject) return;
    elapsed += static_cast<float>(GetWorld().Clock().FixedDeltaTime());
    // Summed steps fall a hair short (5 × 0.02 < 0.1 in floats): allow for that.
    if (elapsed + 1e-5f >= destroyTime) {
        elapsed = 0;
        GetNode().SetActive(false);
    }
}
