/*
 * Puts the selected backdrop theme's sprite on the node's image and scales it to cover the canvas.
 * Update keeps trying to subscribe until a client is up; from then on a theme change reaches
 * Refresh by event, while a canvas change is found by comparing sizes. Refresh sets the sprite and
 * leaves the sizing to Cover.
 */
#include "table/TableBackdrop.h"

#include <algorithm>
#include <memory>

#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "progress/BagItem.h"
#include "progress/ThemeManager.h"

void TableBackdrop::Awake() {
    // Listen refreshes by itself when it connects; the direct call gives a start without a client
    // its picture.
    if (!Listen()) Refresh();
}

bool TableBackdrop::Listen() {
    // The table is built before the client has started, and a relaunch brings a new client:
    // listen to whichever client is up, and show its choice once it is.
    if (listener_.Connected() || !Client::IsInited() || !Client::Inst->Event) return false;
    listener_ = Client::Inst->Event->Subscribe(ClientEvent::BackdropRefresh,
                                               [this](ClientEvent, const EventArgs&) { Refresh(); },
                                               Engine::Owner(*this));
    Refresh();
    return true;
}

void TableBackdrop::Refresh() {
    std::string path = DefaultBackdrop;
    if (ThemeManager* themes = Client::Inst ? Client::Inst->Theme : nullptr) {
        std::shared_ptr<BagItem> item = themes->GetSelected(ItemType::ThemeBackDrop);
        if (item && item->Data() && !item->Data()->Effect.empty()) path = item->Data()->Effect;
    }
    Engine::Image* image = GetNode().Get<Engine::Image>();
    if (!image) return;
    std::shared_ptr<Engine::Sprite> sprite = GetWorld().Assets().Load<Engine::Sprite>("sprite", path);
    // A sprite that does not load leaves the previous picture and shown_ as they were.
    if (!sprite) return;
    image->SetSprite(sprite);
    shown_ = path;
    // Forgets the covered size, so that Update tries again if Cover returns early.
    coveredFor_ = {-1, -1};
    Cover();
}

void TableBackdrop::Update() {
    Listen();
    if (GetWorld().Screen().CanvasSize() != coveredFor_) Cover();
}

void TableBackdrop::Cover() {
    Engine::Image* image = GetNode().Get<Engine::Image>();
    if (!image || !image->GetSprite()) return;
    const Engine::Vec2 canvas = GetWorld().Screen().CanvasSize();
    const Engine::Vec2 size = image->GetSprite()->Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The larger ratio fills both axes: a 1000 x 1000 sprite on a 1080 x 1920 canvas takes 1.92,
    // not 1.08, and overflows by 420 on the left and right.
    const float s = std::max(canvas.x / size.x, canvas.y / size.y);
    Engine::Node& node = GetNode();
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetAnchoredPosition({0, 0});
    node.SetSizeDelta(size * s);
    coveredFor_ = canvas;
}
