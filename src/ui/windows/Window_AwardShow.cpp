/*
 * Runs an award from the opener's call to its OnDone, one at a time. Show passes the message to
 * the window manager, and Open then either presents it or puts it in queue_. A tap starts
 * BtnClose, which sends the items flying, pops the cells out and sets a timer for Finish. Finish
 * closes the window, runs OnDone and lets ShowNext take the next message. The input block is
 * raised and lifted under one key, the window's own address, so either end of the animation can
 * lift it.
 */
#include "ui/windows/Window_AwardShow.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "client/AudioPath.h"
#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TweenManager.h"
#include "engine/core/World.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WindowManager.h"
#include "progress/ItemStack.h"
#include "ui/audio/AudioButton.h"
#include "ui/audio/AudioManager.h"
#include "ui/effects/EffectManager.h"
#include "ui/windows/Component_AlphaBG.h"
#include "ui/windows/Component_Block.h"
#include "ui/windows/Msg_Component_AwardItem.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WindowEnum.h"
#include "ui/windows/WindowInfo.h"

namespace {

// Taken out of the message, so that an award shown twice still finishes its opener once.
void RunDone(const std::shared_ptr<Msg_Window_AwardShow>& msg) {
    if (!msg || !msg->OnDone) return;
    std::function<void()> done = std::move(msg->OnDone);
    // A moved-from std::function is left in an unspecified state, so it is cleared by hand for the
    // test above to see it as empty.
    msg->OnDone = nullptr;
    Engine::Guard("after the award window", [&] { done(); });
}

bool HasItems(const std::shared_ptr<Msg_Window_AwardShow>& msg) { return msg && !msg->ItemInfos.empty(); }

}  // namespace

void Window_AwardShow::Show(Engine::WindowManager& windows, std::shared_ptr<Msg_Window_AwardShow> msg,
                            Engine::WindowLayer layer) {
    // Decided before the manager is asked, so an empty award never opens or loads the window. A
    // null message ends here too, with nothing to run.
    if (!HasItems(msg)) {
        RunDone(msg);
        return;
    }
    // RunDone empties OnDone, so this cannot run it again if it has already run.
    if (!windows.Show(WindowId(WindowEnum::AwardShow), msg, layer)) RunDone(msg);
}

// Six cells show at 1.0, one at 1.5 and eight at 0.8. The count becomes a float before the
// subtraction, since an unsigned one would wrap above six.
float Window_AwardShow::ItemsScale(size_t count) { return 1.0f + (6.0f - static_cast<float>(count)) * 0.1f; }

Window_AwardShow::TargetFinder& Window_AwardShow::CollectTarget() {
    // One finder shared by every award window. It is returned by reference, so a caller can assign
    // another; an empty one turns the flights off in Collect.
    static TargetFinder finder = &Window_AwardShow::DisplayTarget;
    return finder;
}

Engine::Node* Window_AwardShow::DisplayTarget(Engine::WindowManager& windows, ItemId item) {
    const Engine::Window* hud = windows.Get(WindowId(WindowEnum::Main));
    if (!hud || !hud->IsOpen()) return nullptr;
    const Engine::Node& root = hud->Root();
    // Asks for the whole chain of parents to be active, so a button under a hidden side counts as
    // not shown.
    auto shown = [&root](const char* path) -> Engine::Node* {
        Engine::Node* n = root.Find(path);
        return n && n->ActiveInHierarchy() ? n : nullptr;
    };
    switch (item) {
        case ItemId::Coin: return shown("Content/Game/Top");
        case ItemId::Magic:
            // The right-hand button wins when it shows; the left one is looked up only after that
            // fails.
            if (Engine::Node* n = shown("Content/Bottom/Props/Right/BtnMagic")) return n;
            return shown("Content/Bottom/Props/Left/BtnMagic");
        case ItemId::Shuffle:
            if (Engine::Node* n = shown("Content/Bottom/Props/Right/BtnShuffle")) return n;
            return shown("Content/Bottom/Props/Left/BtnShuffle");
        default: return nullptr;
    }
}

// An amount of 1 sends 3, 5 sends 5 and 20 sends 8. Zero and negative amounts also send 3.
int Window_AwardShow::FlyerCount(int amount) { return std::clamp(amount, MinFlyers, MaxFlyers); }

void Window_AwardShow::Init() { AudioButton::AddToButtons(Root()); }

void Window_AwardShow::Open(const Engine::WindowMsgPtr& msg) {
    auto m = Engine::MsgAs<Msg_Window_AwardShow>(msg);
    // finishing_ covers the moment when the window is already closed but the last OnDone still
    // runs: an award shown from there must not start before the queued ones.
    if (HasItems(m) && !IsOpen() && !finishing_) {
        Present(m);
        return;
    }
    // The framework has noted the window as shown; it is not, or not with this message.
    if (!IsOpen()) Engine::Window::Close();
    // Reached with items only while an award is open or finishing, so a Finish or its ShowNext is
    // still to come and will drain the queue.
    if (HasItems(m))
        queue_.push_back(std::move(m));
    else
        RunDone(m);
}

void Window_AwardShow::Present(const std::shared_ptr<Msg_Window_AwardShow>& msg) {
    Engine::Window::Open(msg);
    // Set before FillCells and PlayIn, which work from Msg and the cells made from it.
    Msg = msg;
    AudioManager::PlaySfx(AudioPath::AwardShow);
    const WindowInfo* info = WindowInfo::Find(Id());
    Component_AlphaBG::Show(Root(), info && info->backdropAlpha ? *info->backdropAlpha : 0.75f, {});
    FillCells();
    // Raised before PlayIn, which may lift it at once when no cell shows. The other way round, no
    // bounce would be left to lift it.
    Component_Block::Show(BlockSeconds, {}, this);
    PlayIn();
    // The last close faded this group to 0, and the same window is used again.
    if (cgContent) cgContent->SetAlpha(1);
    props.actTitle = !Msg->Title.empty();
    props.txtTitle = Msg->Title;
    CommitProps();
}

// Matches cells to items by index. After an award of five, one of two opens cells 0 and 1 and
// closes 2 to 4; one of seven then reopens the five and makes two more.
void Window_AwardShow::FillCells() {
    const RewardItems& infos = Msg->ItemInfos;
    for (size_t i = 0; i < infos.size(); ++i) {
        if (i >= Items.size()) {
            auto cell = std::make_unique<Component_AwardItem>();
            // Without a loaded cell or a row to put it in, this item and the later ones get no
            // cell. Items keeps only usable cells, with no gaps.
            if (!cell->IsLoaded() || !trmItems) break;
            cell->Root()->SetParent(trmItems.Get(), false);
            Items.push_back(std::move(cell));
        }
        auto cellMsg = std::make_shared<Msg_Component_AwardItem>();
        cellMsg->ItemInfo = infos[i];
        Items[i]->Open(cellMsg);
    }
    for (size_t i = infos.size(); i < Items.size(); ++i) Items[i]->Close();
}

std::vector<Component_AwardItem*> Window_AwardShow::ActiveCells() const {
    std::vector<Component_AwardItem*> cells;
    // The pointers are borrowed from Items, which keeps its cells when it grows.
    for (const auto& cell : Items)
        if (cell->IsOpen() && cell->Root()->ActiveSelf()) cells.push_back(cell.get());
    return cells;
}

void Window_AwardShow::PlayIn() {
    const std::vector<Component_AwardItem*> cells = ActiveCells();
    // Sized by the cells that show, so that an item without a row neither shrinks the row
    // nor keeps the block up waiting for a bounce that never comes.
    if (trmItems) trmItems->SetLocalScale(ItemsScale(cells.size()));
    if (trmLight) UIHelper::PopIn(*trmLight, {}, 1, 0.3f, 0);
    // Only the address is captured, as a key, so the action never reaches into the window.
    const Component_Block::Key key = this;
    for (size_t k = 0; k < cells.size(); ++k) {
        std::function<void()> action;
        // Only the last cell carries the action, so input comes back when the whole row is in.
        // With three cells the last argument steps through 0, 0.1 and 0.2, which makes the third
        // the last to arrive.
        if (k + 1 == cells.size()) action = [key] { Component_Block::Hide(key); };
        UIHelper::BounceIn(*cells[k]->Root(), std::move(action), 1, 0.15f, static_cast<float>(k) * 0.1f);
    }
    if (cells.empty()) Component_Block::Hide(key);
}

void Window_AwardShow::BtnClose() {
    // A second tap during the pop-out would send the flyers again and start a second timer.
    if (!IsOpen() || IsClosing()) return;
    SetClosing(true);
    Component_Block::Show(BlockSeconds, {}, this);
    // Comes before the pop-outs, because the flights start from where the icons stand now.
    Collect();
    std::vector<Component_AwardItem*> cells = ActiveCells();
    // The row leaves from its far end: of three cells the third goes first and the first last, at
    // 0.1.
    std::reverse(cells.begin(), cells.end());
    for (size_t k = 0; k < cells.size(); ++k)
        UIHelper::PopOut(*cells[k]->Root(), {}, 1, 0.1f, static_cast<float>(k) * 0.05f);
    // Four cells fade over 0.4 seconds. A single cell would fade in just 0.1, so it waits 0.1
    // first and the window closes after 0.2.
    const double fade = static_cast<double>(cells.size()) * 0.1;
    const double delay = cells.size() == 1 ? 0.1 : 0.0;
    if (Engine::CanvasGroup* group = cgContent.Get()) {
        // Ends any earlier tween on the group, so that two do not drive its alpha at once.
        Root().GetWorld().Tweening().KillTarget(*group);
        Engine::UiTweens::GroupAlpha(*group, 0, fade).SetDelay(delay).SetUnscaled();
    }
    Engine::Handle<Window_AwardShow> self(this);
    // Runs on unscaled time like the fade, so the two end together whatever the game's time scale
    // is. The handle is tested when the timer fires, in case the window has gone by then.
    closeTimer_ = Root().GetWorld().Timers().After(
        fade + delay, Engine::Owner(*this),
        [self] {
            if (self) self->Finish();
        },
        Engine::ClockKind::Unscaled);
}

void Window_AwardShow::Collect() {
    Engine::WindowManager* windows = Manager();
    const TargetFinder& finder = CollectTarget();
    if (!windows || !finder) return;
    // On the award's own layer, in front of the display, so the flights stay in sight after
    // the window has gone.
    Engine::Node* layer = Root().Parent();
    for (Component_AwardItem* cell : ActiveCells()) {
        const ItemStack* item = cell->Msg ? cell->Msg->ItemInfo.get() : nullptr;
        if (!item) continue;
        Engine::Node* target = finder(*windows, item->GetId());
        Engine::Node* icon = cell->Root()->Find("Icon");
        // An item with no place to fly to, or a cell with no icon, simply goes with the panel; the
        // other items still fly.
        if (!target || !icon) continue;
        EffectManager& effects = EffectManager::Ensure(Root().GetWorld());
        const Engine::Vec3 start = icon->WorldPosition();
        const int count = FlyerCount(item->Amount());
        if (item->GetId() == ItemId::Coin)
            effects.CoinCollect(count, start, *target, layer, FlySeconds, {}, SpreadSeconds, Spread, Spread);
        else
            effects.StarCollect(count, start, *target, layer, FlySeconds, true, SpreadSeconds, Spread, Spread);
    }
}

// An open award ends through Finish, so its OnDone and the queue are served on this path as well.
// Finish calls the base Close directly, which keeps the two from calling each other.
void Window_AwardShow::Close() {
    if (IsOpen())
        Finish();
    else
        Engine::Window::Close();
}

void Window_AwardShow::StopMotions() {
    Engine::TweenManager& tweens = Root().GetWorld().Tweening();
    for (const auto& cell : Items)
        if (Engine::Node* n = cell->Root()) tweens.KillTarget(*n);
    if (Engine::Node* light = trmLight.Get()) tweens.KillTarget(*light);
    if (Engine::CanvasGroup* group = cgContent.Get()) tweens.KillTarget(*group);
}

void Window_AwardShow::Finish() {
    // Close can come while the timer from BtnClose is pending; left running, it would end the next
    // award early.
    closeTimer_.Cancel();
    // Closed early, a bounce still to come would lift the next award's block.
    StopMotions();
    Component_AlphaBG::Hide(Root());
    Engine::Window::Close();
    Component_Block::Hide(this);
    // Held only around OnDone. If B is queued and A's OnDone shows C, C goes behind B, and
    // ShowNext below opens B.
    finishing_ = true;
    RunDone(Msg);
    finishing_ = false;
    ShowNext();
}

void Window_AwardShow::ShowNext() {
    // Shows one award per call; the rest wait for that one's Finish. The test for an open window
    // keeps a second award from starting over a first.
    if (IsOpen() || queue_.empty()) return;
    std::shared_ptr<Msg_Window_AwardShow> next = std::move(queue_.front());
    // Off the queue before it is shown, so a close during the showing cannot take it twice.
    queue_.pop_front();
    Engine::WindowManager* windows = Manager();
    if (!windows) {
        Open(next);
        return;
    }
    // On the layer the last award showed on.
    Engine::WindowLayer layer = Engine::WindowLayer::Bottom;
    // The layer is found by comparing the window's parent with each layer's node; Bottom stays
    // when none matches.
    for (Engine::WindowLayer l : {Engine::WindowLayer::Bottom, Engine::WindowLayer::Center, Engine::WindowLayer::Top})
        if (Root().Parent() == &windows->Layer(l)) layer = l;
    windows->Show(Id(), next, layer);
}
