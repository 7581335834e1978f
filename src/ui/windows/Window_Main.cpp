/*
 * Drives the head-up display: the counters, the prop and task buttons, the table of menu buttons
 * and the banner band. Open attaches listeners, binds the prop items and runs the refresh handlers
 * once, so the display is right before the first event; Close undoes the listeners and bindings.
 * Handlers read game, task and hook state into props and call CommitProps, while ShowUI moves the
 * panels. isUIHide records whether the panels are away, and isHoldHideUI makes ShowUI and
 * TweenProp messages leave them there.
 */
#include "ui/windows/Window_Main.h"

#include <string>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/ScreenInfo.h"
#include "engine/core/TweenManager.h"
#include "engine/core/Tweens.h"
#include "engine/core/World.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/WindowManager.h"
#include "foundation/util/Random.h"
#include "progress/BagManager.h"
#include "progress/DailyChallengeManager.h"
#include "progress/GameDataManager.h"
#include "progress/ItemId.h"
#include "progress/TaskManager.h"
#include "ui/windows/Component_CommonTip.h"
#include "ui/windows/HudActions.h"
#include "ui/windows/Msg_Window_GameStart.h"
#include "ui/windows/UIHelper.h"
#include "ui/windows/WindowEnum.h"

namespace {

// Null without a client, so callers check it and supply their own fallback.
GameDataManager* Game() { return Client::Inst ? Client::Inst->Game : nullptr; }

void StopTweens(Engine::Node* node) {
    if (node) node->GetWorld().Tweening().KillTarget(*node);
}

// An older move would keep pulling the node to its own goal, so it is stopped first. For the same
// reason MoveX and MoveY on one node do not add up: the second call stops the first.
void MoveY(Engine::Node* node, float y) {
    if (!node) return;
    StopTweens(node);
    Engine::Tweens::AnchorPosY(*node, y, Window_Main::MoveSeconds).SetUnscaled();
}

void MoveX(Engine::Node* node, float x) {
    if (!node) return;
    StopTweens(node);
    Engine::Tweens::AnchorPosX(*node, x, Window_Main::MoveSeconds).SetUnscaled();
}

void WarnNoTable(const char* name) {
    Engine::Log::Warning(std::string("[UI] The head-up display has no table for the ") + name);
}

void RunTable(const std::function<void()>& action, const char* name) {
    // Calling an empty std::function would throw, so an unset action is logged by its name
    // instead.
    if (action)
        action();
    else
        WarnNoTable(name);
}

}  // namespace

// Reports through done in either case: false at once when no action is set, otherwise whatever the
// action answers. The callback holds its own copy of done, because the answer may come after this
// method has returned.
void Window_Main::UseProp(const HudActions::UseProp& use, const char* name, const std::function<void(bool)>& done) {
    if (!use) {
        WarnNoTable(name);
        done(false);
        return;
    }
    use([done](bool used) {
        if (!used) Component_CommonTip::Show(GameUtil::Localize("You can still collect card"));
        done(used);
    });
}

void Window_Main::Init() {
    UIHelper::TranslateTexts(Root(), {"Content/Bottom/BtnAutoComplete/Label", "Content/Bottom/Table/Options/Button/Label",
                                      "Content/Bottom/Table/Theme/Button/Label", "Content/Bottom/Table/Play/Button/Label",
                                      "Content/Bottom/Table/Hint/Button/Label", "Content/Bottom/Table/Undo/Button/Label"});
}

void Window_Main::Open(const Engine::WindowMsgPtr& msg) {
    Window::Open(msg);
    if (!isOpen) {
        // ContinueGame runs before the listeners and refreshes below, so they read the state it
        // leaves behind. Close in this class does not reset isOpen, which keeps a later Open from
        // continuing the game again.
        if (const auto& go = HudActions::Current().ContinueGame) go();
        isOpen = true;
    }
    RegisterListeners();
    OnRefreshBottom(ClientEvent::BannerAdRefresh, {});

    BindProps();

    props.actTop = true;
    const GameDataManager* game = Game();
    props.actProps = game ? game->IsMagicWandSet : true;
    const DailyChallengeManager* daily = Client::Inst ? Client::Inst->DailyChallenge : nullptr;
    props.actPlayRedPoint = !(daily && daily->isTodayShow);
    const ConfigManager* config = Client::Inst ? Client::Inst->Config : nullptr;
    props.actAdBannerBG = config && config->ADPolicyEnable();
    CommitProps();

    // Claimed after BindProps, when the prop items are already bound to their stacks.
    if (const auto& gift = HudActions::Current().ClaimDailyGift) gift();

    // The handlers ignore their arguments, so the event ids passed here merely fit the signature.
    OnRefreshLeftHand(ClientEvent::LeftHandRefresh, {});
    OnRefreshTopBar(ClientEvent::TopBarRefresh, {});
    OnRefreshTask(ClientEvent::GameWin, {});
    OnRefreshTop(ClientEvent::ScreenOrientationRefresh, {});
}

void Window_Main::Close() {
    Window::Close();
    RemoveListeners();
    UnbindProps();
}

void Window_Main::RegisterListeners() {
    // Open may run again without a Close in between; without this each event would then be handled
    // twice.
    RemoveListeners();
    Engine::Handle<Window_Main> self(this);
    // Wraps a member handler in a callback that does nothing once the window is gone.
    auto call = [self](void (Window_Main::*handler)(ClientEvent, const EventArgs&)) {
        return [self, handler](ClientEvent id, const EventArgs& args) {
            if (self) (self.Get()->*handler)(id, args);
        };
    };
    if (EventManager* hub = Client::Inst ? Client::Inst->Event : nullptr) {
        const Engine::Owner owner(*this);
        listeners_.push_back(hub->Subscribe(ClientEvent::BannerAdRefresh, call(&Window_Main::OnRefreshBottom), owner));
        // Turning the screen changes both the counter texts and the banner height, so one event
        // runs both handlers.
        listeners_.push_back(hub->Subscribe(
            ClientEvent::ScreenOrientationRefresh,
            [self](ClientEvent id, const EventArgs& args) {
                if (!self) return;
                self->OnRefreshTop(id, args);
                self->OnRefreshBottom(id, args);
            },
            owner));
        listeners_.push_back(hub->Subscribe(ClientEvent::LeftHandRefresh, call(&Window_Main::OnRefreshLeftHand), owner));
        listeners_.push_back(hub->Subscribe(ClientEvent::TopBarRefresh, call(&Window_Main::OnRefreshTopBar), owner));
    }
    // Raised after the checkers counted (a win event would come before them), a collect and a new day.
    if (TaskManager* task = Client::Inst ? Client::Inst->Task : nullptr)
        listeners_.push_back(task->TasksChanged.Connect(*this, [self] {
            if (self) self->OnRefreshTask(ClientEvent::GameWin, {});
        }));
    if (DailyChallengeManager* daily = Client::Inst ? Client::Inst->DailyChallenge : nullptr)
        listeners_.push_back(daily->Changed.Connect(*this, [self] {
            if (self) self->RefreshPlayRedPoint();
        }));
    // The game module raises signals where other windows send messages.
    if (GameDataManager* game = Game()) {
        // Turns a signal into a message, so that signals and window messages share the switch in
        // OnUIMessage. Make receives just the kind, so a HideUI raised this way sets neither the
        // hold flag nor RtShow itself.
        auto send = [self](Window_Main_MsgEnum kind) {
            return [self, kind] {
                if (!self) return;
                const auto msg = Msg_Window_Main::Make(kind);
                self->OnUIMessage(msg.get());
            };
        };
        listeners_.push_back(game->CountersChanged.Connect(*this, send(Window_Main_MsgEnum::RefreshUI)));
        listeners_.push_back(game->PropPromptDue.Connect(*this, send(Window_Main_MsgEnum::TweenProp)));
        listeners_.push_back(game->ShowUIRequested.Connect(*this, send(Window_Main_MsgEnum::ShowUI)));
        listeners_.push_back(game->HideUIRequested.Connect(*this, send(Window_Main_MsgEnum::HideUI)));
        listeners_.push_back(game->HideTopRequested.Connect(*this, send(Window_Main_MsgEnum::HideTop)));
    }
}

void Window_Main::RemoveListeners() {
    for (auto& s : listeners_) s.Disconnect();
    listeners_.clear();
}

void Window_Main::BindProps() {
    BagManager* bag = Client::Inst ? Client::Inst->Bag : nullptr;
    std::shared_ptr<ItemStack> magic = bag ? bag->GetItem(ItemId::Magic) : nullptr;
    std::shared_ptr<ItemStack> shuffle = bag ? bag->GetItem(ItemId::Shuffle) : nullptr;
    Engine::Handle<Window_Main> self(this);
    auto commit = [self] {
        if (self) self->CommitProps();
    };
    // The action is looked up when the prop is used, not here, so one that is set after Open is
    // still found.
    auto useMagic = [](std::function<void(bool)> done) { UseProp(HudActions::Current().MagicGame, "magic wand", done); };
    auto useShuffle = [](std::function<void(bool)> done) { UseProp(HudActions::Current().ShuffleGame, "shuffle", done); };
    // Both hands' buttons share one stack, so they stand for the same supply whichever side is
    // shown.
    props.itemMagicRight->Set(magic, commit, useMagic, trmBtnMagicRight.Get());
    props.itemMagicLeft->Set(magic, commit, useMagic, trmBtnMagicLeft.Get());
    props.itemShuffleRight->Set(shuffle, commit, useShuffle, trmBtnShuffleRight.Get());
    props.itemShuffleLeft->Set(shuffle, commit, useShuffle, trmBtnShuffleLeft.Get());
}

void Window_Main::UnbindProps() {
    props.itemMagicRight->UnSet();
    props.itemMagicLeft->UnSet();
    props.itemShuffleRight->UnSet();
    props.itemShuffleLeft->UnSet();
}

void Window_Main::OnMessage(const Engine::WindowMsgPtr& msg) {
    const auto m = Engine::MsgAs<Msg_Window_Main>(msg);
    // The local m keeps the message alive while OnUIMessage reads it through a plain pointer.
    OnUIMessage(m.get());
}

void Window_Main::OnUIMessage(const Msg_Window_Main* msg) {
    if (!msg) return;
    switch (msg->MsgEnum) {
        case Window_Main_MsgEnum::RefreshUI:
            RefreshUI();
            break;
        case Window_Main_MsgEnum::AutoComplete:
            props.actBtnAutoComplete = true;
            CommitProps();
            break;
        case Window_Main_MsgEnum::ShowUI:
            // The counters hidden at the win come back with the next game.
            props.actTop = true;
            CommitProps();
            RefreshPlayRedPoint();
            // During a hold the counters come back but the panels stay away until ReleaseUI or a
            // counter refresh ends the hold.
            if (!isHoldHideUI) ShowUI(false, false);
            break;
        case Window_Main_MsgEnum::HideUI:
            props.actBtnAutoComplete = false;
            CommitProps();
            // The hold flag and the node come from the sender. That node is placed above the
            // banner at once, and OnRefreshBottom moves it along whenever the banner changes.
            isHoldHideUI = msg->IsHodeHideUI;
            rtShow = msg->RtShow;
            if (Engine::Node* show = rtShow.Get()) show->SetAnchoredPosition({0, BannerOffset()});
            ShowUI(true, false);
            break;
        case Window_Main_MsgEnum::MagicWand: {
            const GameDataManager* game = Game();
            props.actProps = game ? game->IsMagicWandSet : true;
            CommitProps();
            break;
        }
        case Window_Main_MsgEnum::HideTop:
            props.actTop = false;
            CommitProps();
            break;
        case Window_Main_MsgEnum::ReleaseUI:
            isHoldHideUI = false;
            // Forgetting the node keeps later banner changes from moving it.
            rtShow.Reset();
            RefreshPlayRedPoint();
            ShowUI(false, false);
            break;
        case Window_Main_MsgEnum::TweenProp:
            // During a hold the prompt is dropped, not kept for later.
            if (!isHoldHideUI) ShowUI(false, true);
            break;
        case Window_Main_MsgEnum::HintProp:
            // A draw of 1 picks the magic wand, anything else the shuffle. Both hands' buttons are
            // passed on, and TweenProp skips the hidden one.
            if (Random::Range(0, 2) == 1) {
                TweenProp(trmBtnMagicLeft.Get(), 0);
                TweenProp(trmBtnMagicRight.Get(), 0);
            } else {
                TweenProp(trmBtnShuffleLeft.Get(), 0);
                TweenProp(trmBtnShuffleRight.Get(), 0);
            }
            break;
        default:
            Engine::Log::Warning("[UI] The head-up display got an unknown message " +
                                 std::to_string(static_cast<int>(msg->MsgEnum)));
            break;
    }
}

void Window_Main::RefreshPlayRedPoint() {
    const DailyChallengeManager* daily = Client::Inst ? Client::Inst->DailyChallenge : nullptr;
    props.actPlayRedPoint = !(daily && daily->isTodayShow);
    CommitProps();
}

void Window_Main::RefreshUI() {
    OnRefreshTop(ClientEvent::ScreenOrientationRefresh, {});
    // A counter refresh also ends a hold. It does not move the panels itself, but the next ShowUI
    // message can.
    isHoldHideUI = false;
}

void Window_Main::OnRefreshTop(ClientEvent, const EventArgs&) {
    const GameDataManager* game = Game();
    const int score = game ? game->Score : 0;
    const int move = game ? game->Move : 0;
    const std::string time = GameUtil::FormatDuration(static_cast<double>(game ? game->Timer : 0.0f));
    // Portrait puts the value on a second line below its caption: a score of 120 becomes the
    // caption, a line break and 120 at size 54. Landscape fills one line, such as Score:120 where
    // the text is not translated.
    if (GameUtil::IsPortrait()) {
        props.txtScore = TextFormat::FormatValues("{0}\n<size=54>{1}</size>", GameUtil::Localize("Score"), score);
        props.txtTime = GameUtil::Localize("Time") + "\n<size=54>" + time + "</size>";
        props.txtMove = TextFormat::FormatValues("{0}\n<size=54>{1}</size>", GameUtil::Localize("Moves"), move);
    } else {
        props.txtScore = TextFormat::FormatValues(GameUtil::Localize("Score:{0}"), score);
        props.txtTime = TextFormat::FormatValues(GameUtil::Localize("Time:{0}"), time);
        props.txtMove = TextFormat::FormatValues(GameUtil::Localize("Moves:{0}"), move);
    }
    CommitProps();
}

void Window_Main::OnRefreshTopBar(ClientEvent, const EventArgs&) {
    const GameDataManager* game = Game();
    const bool score = game ? game->IsShowScoreSet : true;
    const bool timeMoves = game ? game->IsShowTimeMovesSet : true;
    props.actScore = score;
    props.actTime = timeMoves;
    props.actMove = timeMoves;
    // A group left alone is centred. With the score hidden the moves text takes the middle; with
    // both shown the score sits left and the moves right.
    if (Engine::Text* t = txtScore.Get())
        t->SetAlignment(score && !timeMoves ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::MiddleLeft);
    if (Engine::Text* t = txtMove.Get())
        t->SetAlignment(timeMoves && !score ? Engine::TextAnchor::MiddleCenter : Engine::TextAnchor::MiddleRight);
    CommitProps();
}

void Window_Main::OnRefreshLeftHand(ClientEvent, const EventArgs&) {
    const GameDataManager* game = Game();
    const bool left = game && game->IsLeftHandSet;
    // The two panel kinds sit on opposite sides, so one of each pair shows. Without a game module
    // the layout is right-handed.
    props.actModsRight = left;
    props.actPropsLeft = left;
    props.actModsLeft = !left;
    props.actPropsRight = !left;
    CommitProps();
}

void Window_Main::OnRefreshTask(ClientEvent, const EventArgs&) {
    const HudActions& a = HudActions::Current();
    const bool unlocked = a.IsTaskUnlocked && a.IsTaskUnlocked();
    const bool collectable = a.HasTaskCollectable && a.HasTaskCollectable();
    // Both sides get the same values, so a change of hand needs no task refresh. An unset hook
    // counts as false.
    props.actTaskRight = unlocked;
    props.actTaskLeft = unlocked;
    props.actTaskRedPointRight = collectable;
    props.actTaskRedPointLeft = collectable;
    CommitProps();
}

float Window_Main::BannerOffset() const {
    const HudActions& a = HudActions::Current();
    if (!(a.IsBannerAllowed && a.IsBannerAllowed())) return 0;
    float height = a.BannerHeight ? a.BannerHeight() : 0;
    if (!GameUtil::IsPortrait()) {
        const Engine::ScreenInfo& screen = GetNode().GetWorld().Screen();
        const float r = screen.Height() > 0 ? static_cast<float>(screen.Width()) / static_cast<float>(screen.Height()) : 0;
        // Landscape scales the height by the aspect ratio, with 1.78 as the fallback outside the
        // limits. A height of 50 on 1920 x 1080 gives r = 1.778 and about 88.9; on 2400 x 1080 r
        // is 2.22, so 1.78 applies and gives 89. A screen height of 0 makes r 0 and also ends at
        // 1.78.
        height *= (r > 0.56f && r < 1.78f) ? r : 1.78f;
    }
    return height;
}

float Window_Main::TableRestY() const {
    const Engine::Node* table = trmTable.BoundNode();
    // A table scaled to 1.2 rests at 0.2 * 150 = 30, an unscaled one at 0.
    return table ? (table->LocalScale().x - 1) * 150 : 0;
}

void Window_Main::OnRefreshBottom(ClientEvent, const EventArgs&) {
    const float offset = BannerOffset();
    MoveY(trmBottom.Get(), offset);
    // The band is as tall as the lift of the bottom panel, so it fills the gap and shrinks to
    // nothing without a banner.
    if (Engine::Node* band = trmAdBannerBG.Get()) band->SetSizeDelta({band->SizeDelta().x, offset});
    MoveY(rtShow.Get(), offset);
    // Follows isUIHide, so a banner or orientation change does not bring a hidden table back.
    MoveY(trmTable.BoundNode(), isUIHide ? HiddenTableY : TableRestY());
    if (Engine::Image* picture = trmTable.Get())
        if (auto sprite = GameUtil::GetAtlasSprite("UI", GameUtil::IsPortrait() ? "frame_rect_white" : "frame_round_white"))
            picture->SetSprite(sprite);
}

void Window_Main::ShowUI(bool isHide, bool showProp) {
    for (Engine::Node* n : {trmTable.BoundNode(), trmPropsRight.Get(), trmPropsLeft.Get(), trmBtnShuffleRight.Get(),
                            trmBtnShuffleLeft.Get(), trmModsRight.Get(), trmModsLeft.Get()})
        StopTweens(n);
    MoveY(trmTable.BoundNode(), isHide ? HiddenTableY : TableRestY());
    // Panels leave toward their own edge, the right ones by +PanelSlideX and the left ones by the
    // negative, and return to 0.
    MoveX(trmPropsRight.Get(), isHide ? PanelSlideX : 0);
    MoveX(trmModsRight.Get(), isHide ? PanelSlideX : 0);
    MoveX(trmPropsLeft.Get(), isHide ? -PanelSlideX : 0);
    MoveX(trmModsLeft.Get(), isHide ? -PanelSlideX : 0);
    if (showProp) {
        // isUIHide still holds the state before this call. Panels that were away need MoveSeconds
        // to slide in, so the wiggle waits that long; panels already in place wiggle at once.
        const float delay = isUIHide ? static_cast<float>(MoveSeconds) : 0;
        const GameDataManager* game = Game();
        // A prompt count other than 0 points to the magic wand; 0 or no game module points to the
        // shuffle.
        if (game && game->PropPromptCount() != 0) {
            TweenProp(trmBtnMagicRight.Get(), delay);
            TweenProp(trmBtnMagicLeft.Get(), delay);
        } else {
            TweenProp(trmBtnShuffleRight.Get(), delay);
            TweenProp(trmBtnShuffleLeft.Get(), delay);
        }
    } else {
        // A wiggle cut short could leave a button tilted, so the angle is set back.
        for (Engine::Node* n : {trmBtnMagicRight.Get(), trmBtnMagicLeft.Get(), trmBtnShuffleRight.Get(), trmBtnShuffleLeft.Get()})
            if (n) n->SetLocalRotationZ(0);
    }
    // Stored last, because the delay above depends on the old value.
    isUIHide = isHide;
}

void Window_Main::TweenProp(Engine::Node* button, float delay) {
    // The other hand's panel is hidden: its wiggle would only wait there, piling up, unseen.
    if (!button || !button->ActiveInHierarchy()) return;
    Engine::Image* light = nullptr;
    if (Engine::Node* l = button->Find("Light")) light = l->Get<Engine::Image>();
    // Alpha 0 lets the glow start unseen and fade in from nothing.
    if (light) light->SetColor({0.235f, 1, 0, 0});

    // Two sequences run side by side after the same delay. The turn takes six swings of 0.15 s and
    // the pulse two halves of 0.45 s, so both last 0.9 s and end together at angle 0 and scale 1.
    Engine::SequenceHandle turn = Engine::Tweens::Sequence(*button);
    turn.AppendInterval(delay);
    for (float z : {-30.0f, 20.0f, -20.0f, 10.0f, -10.0f, 0.0f}) turn.Append(Engine::Tweens::RotateZ(*button, z, 0.15));
    turn.SetUnscaled();

    Engine::SequenceHandle pulse = Engine::Tweens::Sequence(*button);
    pulse.AppendInterval(delay).Append(Engine::Tweens::Scale(*button, WiggleScale, 0.45));
    // Joined to the scale step just appended, so the glow rises while the button grows and fades
    // while it shrinks.
    if (light) pulse.Join(Engine::UiTweens::Fade(*light, 0.6f, 0.45));
    pulse.Append(Engine::Tweens::Scale(*button, 1.0f, 0.45));
    if (light) pulse.Join(Engine::UiTweens::Fade(*light, 0, 0.45));
    pulse.SetUnscaled();
}

void Window_Main::ShowWindow(int id, Engine::WindowMsgPtr msg) {
    if (Engine::WindowManager* windows = Manager()) windows->Show(id, std::move(msg));
}

void Window_Main::BtnShowUI() {
    // Toggles from the recorded state and does not ask for isHoldHideUI, so the player can bring
    // the panels back during a hold.
    ShowUI(!isUIHide, false);
}

void Window_Main::BtnAutoComplete() {
    RunTable(HudActions::Current().AutoCompleteGame, "auto-complete");
    // The button goes after one press, even when no action was set and RunTable only logged it.
    props.actBtnAutoComplete = false;
    CommitProps();
}

// Left and right differ only in the side of the screen; both open the same window.
void Window_Main::BtnTaskRight() { ShowWindow(WindowId(WindowEnum::Task)); }
void Window_Main::BtnTaskLeft() { ShowWindow(WindowId(WindowEnum::Task)); }
void Window_Main::BtnHint() { RunTable(HudActions::Current().HintGame, "hint"); }
void Window_Main::BtnUndo() { RunTable(HudActions::Current().UndoGame, "undo"); }
void Window_Main::BtnPlay() {
    auto msg = std::make_shared<Msg_Window_GameStart>();
    // Lets a backdrop tap close the menu, since Window_GameStart::BtnClose returns early when this
    // is false.
    msg->CanClose = true;
    ShowWindow(WindowId(WindowEnum::GameStart), msg);
}
void Window_Main::BtnTheme() { ShowWindow(WindowId(WindowEnum::Theme)); }
void Window_Main::BtnOptions() { ShowWindow(WindowId(WindowEnum::Options)); }
