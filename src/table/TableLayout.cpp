/*
 * Works out a centre point for each pile from the canvas size, the orientation and the hand, and
 * moves the pile nodes there. Compute is plain arithmetic without state; Apply records the inputs
 * it used, places the nodes and then has the table refresh its height. Apply runs on two client
 * events and from Update, which compares the recorded inputs with the current ones, so a change is
 * caught even when Awake found no client to subscribe to.
 */
#include "table/TableLayout.h"

#include <algorithm>

#include "client/Client.h"
#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "progress/GameDataManager.h"
#include "table/GameManager.h"

namespace {

// Room kept free for the head-up display: its counters above, its buttons below.
constexpr float PortraitTopBar = 170;
constexpr float PortraitBottomBar = 210;
constexpr float LandscapeTopBar = 120;
constexpr float LandscapeBottomBar = 110;
constexpr float PortraitMargin = 8;
constexpr float PortraitMaxPitch = 180;
constexpr float LandscapePitch = 170;
constexpr float SideGap = 30;
constexpr float RowGap = 30;
// A column may reach down to this far above its bottom mark (see GameManager::GameHeight).
constexpr float ColumnFoot = 200;

// Right-handed until the client and its game data exist; Update asks again each time, so the
// setting takes effect once it is there.
bool LeftHand() {
    const GameDataManager* game = Client::Inst ? Client::Inst->Game : nullptr;
    return game && game->IsLeftHandSet;
}

void Place(const Engine::NodeHandle& handle, Engine::Vec2 at) {
    if (Engine::Node* node = handle.Get()) {
        // With both anchors at the parent's lower left corner, the position counts from there, as
        // Compute's points do.
        node->SetAnchors({0, 0}, {0, 0});
        node->SetAnchoredPosition(at);
    }
}

}  // namespace

float TableLayout::TopBar(bool portrait) { return portrait ? PortraitTopBar : LandscapeTopBar; }

float TableLayout::BottomBar(bool portrait) { return portrait ? PortraitBottomBar : LandscapeBottomBar; }

TableLayout::Places TableLayout::Compute(Engine::Vec2 canvas, bool portrait, bool leftHand) {
    Places p;
    const float w = canvas.x;
    const float h = canvas.y;
    p.centre = {w / 2, h / 2};
    if (portrait) {
        // On a canvas 1080 wide the pitch is (1080 - 16) / 7 = 152, which leaves 8 between cards;
        // from a width of 1276 the cap of 180 holds and the columns stay centred.
        const float pitch = std::min((w - 2 * PortraitMargin) / 7, PortraitMaxPitch);
        auto x = [&](int i) { return w / 2 + static_cast<float>(i - 3) * pitch; };
        const float rowY = h - PortraitTopBar - CardHeight / 2;
        const float tabY = rowY - CardHeight - RowGap;
        for (int i = 0; i < 7; ++i) p.tableau[static_cast<size_t>(i)] = {x(i), tabY};
        // The mark sits at 10, so a column that ends ColumnFoot above it stops at 210, the upper
        // edge of the button bar.
        p.bottom = {w / 2, PortraitBottomBar - ColumnFoot};
        // The waste fans to the right: two columns' room before the next place.
        if (leftHand) {
            p.stock = {x(0), rowY};
            p.waste = {x(1), rowY};
            for (int f = 0; f < 4; ++f) p.foundations[static_cast<size_t>(f)] = {x(3 + f), rowY};
        } else {
            // Here the waste at column 4 fans over column 5, which stays free, and the stock takes
            // column 6.
            for (int f = 0; f < 4; ++f) p.foundations[static_cast<size_t>(f)] = {x(f), rowY};
            p.waste = {x(4), rowY};
            p.stock = {x(6), rowY};
        }
        return p;
    }
    auto x = [&](int i) { return w / 2 + static_cast<float>(i - 3) * LandscapePitch; };
    const float tabY = h - LandscapeTopBar - CardHeight / 2;
    for (int i = 0; i < 7; ++i) p.tableau[static_cast<size_t>(i)] = {x(i), tabY};
    p.bottom = {w / 2, LandscapeBottomBar};
    // In numbers: edge is 582, inner 684 and step 164, so the outer foundations reach 684 + 164 +
    // 72 = 920 from the centre.
    const float edge = 3 * LandscapePitch + CardWidth / 2;  // from the centre to a column's outer side
    const float inner = edge + SideGap + CardWidth / 2;     // from the centre to the nearest side place
    const float step = CardWidth + 20;
    const float lowY = tabY - CardHeight - RowGap;
    const float fan = 2 * 75;
    const float side = leftHand ? 1.f : -1.f;  // the side the foundations take
    const float fx0 = w / 2 + side * inner;
    const float fx1 = fx0 + side * step;
    p.foundations = {Engine::Vec2{fx1, tabY}, Engine::Vec2{fx0, tabY}, Engine::Vec2{fx1, lowY}, Engine::Vec2{fx0, lowY}};
    if (leftHand) {
        // The foundations read left to right in both hands.
        p.foundations = {Engine::Vec2{fx0, tabY}, Engine::Vec2{fx1, tabY}, Engine::Vec2{fx0, lowY}, Engine::Vec2{fx1, lowY}};
        // The fan opens towards the columns on this side, so the waste starts 150 further out and
        // its third card lies at the inner distance, 684.
        const float wasteX = w / 2 - inner - fan;
        p.waste = {wasteX, lowY};
        p.stock = {wasteX, tabY};
    } else {
        const float wasteX = w / 2 + inner;
        p.waste = {wasteX, lowY};
        // Above the fan's third card, one row up, so the fan never runs under the stock.
        p.stock = {wasteX + fan, tabY};
    }
    return p;
}

void TableLayout::Awake() {
    EventManager* events = Client::Inst ? Client::Inst->Event : nullptr;
    if (!events) return;
    const Engine::Owner owner(*this);
    leftListener_ = events->Subscribe(ClientEvent::LeftHandRefresh, [this](ClientEvent, const EventArgs&) { Apply(); }, owner);
    orientationListener_ =
        events->Subscribe(ClientEvent::ScreenOrientationRefresh, [this](ClientEvent, const EventArgs&) { Apply(); }, owner);
}

void TableLayout::Update() {
    const Engine::ScreenInfo& screen = GetWorld().Screen();
    if (screen.CanvasSize() != laidOutFor_ || screen.IsPortrait() != laidOutPortrait_ || LeftHand() != laidOutLeft_) Apply();
}

void TableLayout::Apply() {
    const Engine::ScreenInfo& screen = GetWorld().Screen();
    laidOutFor_ = screen.CanvasSize();
    laidOutPortrait_ = screen.IsPortrait();
    laidOutLeft_ = LeftHand();
    const Places p = Compute(laidOutFor_, laidOutPortrait_, laidOutLeft_);
    Place(deck, p.stock);
    Place(stock, p.stock);
    Place(waste, p.waste);
    for (size_t f = 0; f < 4; ++f) Place(foundations[f], p.foundations[f]);
    for (size_t t = 0; t < 7; ++t) Place(tableau[t], p.tableau[t]);
    Place(bottom, p.bottom);
    Place(shufflePos, p.centre);
    // Comes last, when the columns and the bottom mark have their new places.
    if (GameManager::Inst) GameManager::Inst->RefreshGameHeight();
}
