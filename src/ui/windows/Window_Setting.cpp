/*
 * Fills the settings panel from the game data, the config, the audio manager and the orientation
 * setting, and writes each change back to its source. Opening runs SetToggles and FillRows and
 * then commits the props once; from then on each switch carries its own callback that stores the
 * new value and, for some, tells the rest of the game. The draw count is the exception: its change
 * stays in the switch until the closing path (BtnClose, Close, AskNewGame, ConfirmNewGame) has
 * asked the player. The flag isNeedConfirm ties that path together, and HandOver lowers it to skip
 * the question.
 */
#include "ui/windows/Window_Setting.h"

#include <string>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/EventManager.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/AddressOpener.h"
#include "engine/ui/WindowManager.h"
#include "progress/GameDataManager.h"
#include "progress/PlayerManager.h"
#include "progress/ShopManager.h"
#include "table/OrientationSetting.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/GameFlowHooks.h"
#include "ui/windows/Msg_Window_CommonTip.h"
#include "ui/windows/Msg_Window_Main.h"
#include "ui/windows/StartupServices.h"
#include "ui/windows/UIHelper.h"

namespace {

GameDataManager* Game() { return GameFlowHooks::CurrentGame(); }

ConfigManager* Config() { return Client::Inst ? Client::Inst->Config : nullptr; }

// Both the hook and the manager it returns may be absent; the event is then dropped silently, so
// callers need no check of their own.
void Dispatch(ClientEvent id) {
    const auto& events = GameFlowHooks::Current().Events;
    if (EventManager* hub = events ? events() : nullptr) hub->Dispatch(id);
}

// A game setting the window shows and writes.
void SetGame(bool GameDataManager::*field, bool on) {
    if (GameDataManager* game = Game()) game->*field = on;
}

// The fallback is what a switch shows while there is no current game. It is only displayed, not
// stored.
bool GetGame(bool GameDataManager::*field, bool fallback) {
    const GameDataManager* game = Game();
    return game ? game->*field : fallback;
}

}  // namespace

void Window_Setting::Init() {
    ModalWindow::Init();
    const std::string rows = Props_Window_Setting::Rows;
    UIHelper::TranslateTexts(Root(), {"Content/Title/Text"});
    for (const char* row : {"Draw/Label", "Hint/Label", "Sound/Label", "Vibrate/Label", "LeftHand/Label",
                            "AutoMove/Label", "ShowScore/Label", "ShowTimeMoves/Label", "MagicWand/Label",
                            "LetterSize/Label", "Orientation/Label", "Orientation/Portrait/Text",
                            "Orientation/Landscape/Text", "Orientation/Auto/Text", "RemoveAds/Label",
                            "Introduction/Label", "Contact/Label", "Restore/Label", "Legal/BtnTerms/Text",
                            "Legal/BtnPrivacy/Text"}) {
        // The joined path needs a named string, because the call takes a raw pointer into it that
        // must stay valid until the call returns.
        const std::string label = rows + row;
        UIHelper::TranslateTexts(Root(), {label.c_str()});
    }
}

void Window_Setting::OnOpen(const Engine::WindowMsgPtr&) {
    // Close disconnects the slider, so a normal reopening connects again. The check keeps a second
    // opening without a close between from connecting the handler twice.
    if (!letterSize_.Connected() && sliLetterSize) {
        Engine::Handle<Window_Setting> self(this);
        letterSize_ = sliLetterSize->OnValueChanged().Connect(Engine::Owner(*this), [self](float value) {
            if (self) self->OnLetterSizeChange(value);
        });
    }
    // State left by an earlier opening is cleared here; a confirm flag still raised would make a
    // later close ask about a new game even if the player had not used the close button.
    OnNext = nullptr;
    isNeedConfirm = false;
    SetToggles();
    if (sliLetterSize) {
        const float size = Game() ? Game()->LetterSize : 1.0f;
        // The inverse of the formula in OnLetterSizeChange: the default size 1.0 gives (1.0 - 0.8)
        // / 0.4 = 0.5, the middle of the slider.
        sliLetterSize->SetValue((size - LetterSizeLow) / LetterSizeSpan);
    }
    FillRows();
    CommitProps();
}

// Gives each switch its present state, the shared commit callback and the callback that stores a
// change. The last argument is true for the draw switch alone, the one whose change waits for
// Confirm. Since this runs at every opening, the switches pick up values changed elsewhere while
// the window was closed.
void Window_Setting::SetToggles() {
    Engine::Handle<Window_Setting> self(this);
    auto commit = [self] {
        if (self) self->CommitProps();
    };
    // The inner lambda copies the member pointer, since the parameter is gone once this helper has
    // returned while the switch keeps the callback.
    auto write = [](bool GameDataManager::*field) { return [field](bool on) { SetGame(field, on); }; };
    // The value is stored before the event goes out, so a listener that reads the setting finds
    // the new one.
    auto writeAndTell = [](bool GameDataManager::*field, ClientEvent event) {
        return [field, event](bool on) {
            SetGame(field, on);
            Dispatch(event);
        };
    };
    // The switch is the opposite of the field: on means IsOneCardSet is false. Both the reading
    // and the writing negate it, and they must change together. With no game the fallback true
    // shows the switch off.
    props.togDraw->Set(!GetGame(&GameDataManager::IsOneCardSet, true), commit,
                       [](bool on) { SetGame(&GameDataManager::IsOneCardSet, !on); }, true);
    props.togHint->Set(GetGame(&GameDataManager::IsAutoHintSet, true), commit,
                       write(&GameDataManager::IsAutoHintSet), false);
    const AudioManager* audio = AudioManager::Inst();
    // Inverted as well: on means not muted. Without an audio manager the switch shows on and a
    // change does nothing.
    props.togSound->Set(!(audio && audio->IsMute()), commit,
                        [](bool on) {
                            if (AudioManager* a = AudioManager::Inst()) a->SetIsMute(!on);
                        },
                        false);
    const ConfigManager* config = Config();
    props.togVibrate->Set(config ? config->IsVibrationOn() : true, commit,
                          [](bool on) {
                              if (ConfigManager* c = Config()) c->SetVibrationOn(on);
                          },
                          false);
    props.togLeftHand->Set(GetGame(&GameDataManager::IsLeftHandSet, false), commit,
                           writeAndTell(&GameDataManager::IsLeftHandSet, ClientEvent::LeftHandRefresh), false);
    props.togAutoMove->Set(GetGame(&GameDataManager::IsAutoMoveSet, true), commit,
                           write(&GameDataManager::IsAutoMoveSet), false);
    props.togScore->Set(GetGame(&GameDataManager::IsShowScoreSet, true), commit,
                        writeAndTell(&GameDataManager::IsShowScoreSet, ClientEvent::TopBarRefresh), false);
    props.togTimeMoves->Set(GetGame(&GameDataManager::IsShowTimeMovesSet, true), commit,
                            writeAndTell(&GameDataManager::IsShowTimeMovesSet, ClientEvent::TopBarRefresh), false);
    const int orientation = OrientationSetting::GetOrientationSetting();
    // The switch's own value is ignored, so a tap on the option already chosen applies it again
    // and turns it back on rather than leaving all three off.
    auto choose = [self](int o) {
        return [self, o](bool) {
            if (self) self->TogOrientation(o);
        };
    };
    props.togOrientationPortrait->Set(orientation == OrientationSetting::Portrait, commit,
                                      choose(OrientationSetting::Portrait), false);
    props.togOrientationLandscape->Set(orientation == OrientationSetting::Landscape, commit,
                                       choose(OrientationSetting::Landscape), false);
    props.togOrientationAuto->Set(orientation == OrientationSetting::Free, commit, choose(OrientationSetting::Free),
                                  false);
    // The setting is stored even if the window has gone by then; only the message to the main
    // window needs a live window with a manager.
    props.togMagicWand->Set(GetGame(&GameDataManager::IsMagicWandSet, true), commit,
                            [self](bool on) {
                                SetGame(&GameDataManager::IsMagicWandSet, on);
                                if (self && self->Manager())
                                    self->Manager()->Send(WindowId(WindowEnum::Main),
                                                          Msg_Window_Main::Make(Window_Main_MsgEnum::MagicWand));
                            },
                            false);
}

// Sets the flags of the optional rows and the version text. Without a config the vibration,
// orientation, contact and restore flags default to true, while remove-ads needs a shop that can
// still sell it. The orientation flag is the negation of ADPolicyEnable. A version "1.2" with code
// 34 reads "v1.2(34)"; without a config the text keeps its former value.
void Window_Setting::FillRows() {
    ConfigManager* config = Config();
    ShopManager* shop = Client::Inst ? Client::Inst->Shop : nullptr;
    props.actRemoveAds = shop != nullptr && shop->CanBuyRemoveAds();
    props.actVibrate = config ? config->VibrationEnable() : true;
    props.actOrientation = config ? !config->ADPolicyEnable() : true;
    props.actContact = config ? config->EmailEnable() : true;
    props.actRestore = config ? config->IAPEnable() : true;
    if (config) props.txtVersion = TextFormat::Format("v{0}({1})", {config->Version(), std::to_string(config->VersionCode())});
}

// Maps the slider's 0..1 to a size of 0.8..1.2: a value of 0.25 gives 0.25 * 0.4 + 0.8 = 0.9. The
// size is written before the refresh event, which goes out even when there is no game to store it
// in.
void Window_Setting::OnLetterSizeChange(float value) {
    if (GameDataManager* game = Game()) game->LetterSize = value * LetterSizeSpan + LetterSizeLow;
    Dispatch(ClientEvent::LetterSizeRefresh);
}

// Makes the three switches act as one choice: each is set from the same comparison, so the chosen
// one ends up on and the other two off, whatever the tap did to them.
void Window_Setting::TogOrientation(int orientation) {
    OrientationSetting::ApplyOrientationSetting(orientation);
    props.togOrientationPortrait->SetOn(orientation == OrientationSetting::Portrait);
    props.togOrientationLandscape->SetOn(orientation == OrientationSetting::Landscape);
    props.togOrientationAuto->SetOn(orientation == OrientationSetting::Free);
}

// The flag goes up before the base class starts the close, because AskNewGame reads it at the end
// and, with no panel to slide, that may come before this call returns.
void Window_Setting::BtnClose() {
    isNeedConfirm = true;
    ModalWindow::BtnClose();
}

// Closes at once when there is no panel, else after the panel has slid out. Either way CloseNow
// comes before AskNewGame, so the question appears only when the settings are closed.
void Window_Setting::Close() {
    letterSize_.Disconnect();
    if (!trmContent) {
        CloseNow();
        AskNewGame();
        return;
    }
    // The window counts as closing for the whole slide, since CloseNow runs only in the callback
    // at its end.
    SetClosing(true);
    Engine::Handle<Window_Setting> self(this);
    UIHelper::SlideOut(*trmContent, [self] {
        if (!self) return;
        self->CloseNow();
        self->AskNewGame();
    });
}

void Window_Setting::AskNewGame() {
    // Asks only if the player closed the window, the draw switch reports a change and there is a
    // manager to show the box; otherwise the stored draw count stays as it was.
    if (!isNeedConfirm || !props.togDraw->IsChange() || !Manager()) return;
    auto msg = std::make_shared<Msg_Window_CommonTip>();
    msg->Info = GameUtil::Localize("Start a new game with the selected settings?");
    Engine::Handle<Window_Setting> self(this);
    // The answer arrives after this window has closed, so the callback goes through a handle and
    // does nothing if the window no longer exists.
    msg->OnYes = [self] {
        if (self) self->ConfirmNewGame();
    };
    Manager()->Show(WindowId(WindowEnum::CommonTip), msg, Engine::WindowLayer::Bottom);
}

// The order matters: the pending draw count is confirmed first so the new game is dealt with it,
// and the daily check runs before ExitChallenge ends the state it asks about. A hook that is not
// set is skipped.
void Window_Setting::ConfirmNewGame() {
    props.togDraw->Confirm();
    const GameFlowHooks& hooks = GameFlowHooks::Current();
    // A daily level left here is no loss: its moves go before the new game weighs them.
    if (hooks.IsDailyPlaying && hooks.IsDailyPlaying())
        if (GameDataManager* game = Game()) game->Move = 0;
    if (hooks.ExitChallenge) hooks.ExitChallenge();
    if (hooks.StartNewGame) hooks.StartNewGame();
}

void Window_Setting::HandOver(WindowEnum target, const char* name) {
    // A window handed over to drops a pending draw change; one that is missing keeps it.
    const bool confirm = isNeedConfirm;
    // AskNewGame looks at the flag when a close ends, so it has to be down before the base class
    // begins one. The saved value comes back only if the hand-over is refused and the settings
    // stay open.
    isNeedConfirm = false;
    if (!ModalWindow::HandOver(target, name)) isNeedConfirm = confirm;
}

void Window_Setting::BtnRemoveAds() { HandOver(WindowEnum::RemoveAd, "RemoveAd"); }

void Window_Setting::BtnIntroduction() { HandOver(WindowEnum::Guide, "Guide"); }

void Window_Setting::BtnContact() {
    if (PlayerManager* player = Client::Inst ? Client::Inst->Player : nullptr) player->OpenFeedbackMail();
}

void Window_Setting::BtnRestore() {
    if (const auto& restore = StartupServices::Current().RestorePurchases) restore(true);
}

void Window_Setting::BtnTerms() {
    if (const ConfigManager* config = Config()) Engine::AddressOpener::Open(config->TermsUrl());
}

void Window_Setting::BtnPrivacy() {
    if (const ConfigManager* config = Config()) Engine::AddressOpener::Open(config->PrivacyUrl());
}
