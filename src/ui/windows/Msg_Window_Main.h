#pragma once

#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/WindowMsg.h"
#include "ui/windows/Window_Main_MsgEnum.h"

// A message to the head-up display. A window that opens over the table sends HideUI with the
// hold and its own sliding panel, so that the display keeps the panel clear of the banner.
struct Msg_Window_Main : Engine::WindowMsg {
    Window_Main_MsgEnum MsgEnum = Window_Main_MsgEnum::RefreshUI;
    bool IsHodeHideUI = false;
    Engine::NodeHandle RtShow;

    static std::shared_ptr<Msg_Window_Main> Make(Window_Main_MsgEnum kind, bool hold = false,
                                                 Engine::NodeHandle show = {}) {
        auto m = std::make_shared<Msg_Window_Main>();
        m->MsgEnum = kind;
        m->IsHodeHideUI = hold;
        m->RtShow = std::move(show);
        return m;
    }
};
