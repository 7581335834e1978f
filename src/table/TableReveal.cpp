#include "table/TableReveal.h"

#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "table/GameManager.h"

void TableReveal::Awake() {
    auto* veil = GetNode().Add<Engine::CanvasGroup>();
    veil->SetAlpha(0);
    veil->SetBlocksRaycasts(false);
    veil_ = Engine::Handle<Engine::CanvasGroup>(veil);
}

void TableReveal::Update() {
    if (revealed_) return;
    const GameManager* table = GetNode().Get<GameManager>();
    if (!table || (table->CardViewCount() == 0 && !table->LoadSuccess())) return;
    // A group switched off has no effect, so the table shows as it is from now on.
    if (Engine::CanvasGroup* veil = veil_.Get()) veil->SetEnabled(false);
    revealed_ = true;
}
