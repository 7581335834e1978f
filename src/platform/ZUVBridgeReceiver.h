#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"

class SdkInbox;

// Takes the SDK's messages and hands them to the bridge's registry. It sits on a node that lives
// from the first scene on and drains its inbox every frame; the handlers may also be called
// directly with one message each.
class ZUVBridgeReceiver : public Engine::Behaviour {
public:
    void SetInbox(SdkInbox* inbox) { inbox_ = inbox; }

    // "Name|{json}": the event's listeners run at once.
    void OnSendEvent(std::string_view message);
    // "id|{json}": the callback of that id runs one frame later.
    void OnSendCallback(std::string_view message);

    // The head before the first "|" and everything after it, so content may itself hold "|";
    // without a "|" the whole text is the head and the content is empty.
    static std::pair<std::string_view, std::string_view> Split(std::string_view message);
    // A decimal 32-bit id; 0 (which no callback ever has) for anything else.
    static int32_t ParseId(std::string_view text);

    // Every message waiting in the inbox, in order.
    void DrainInbox();

protected:
    void Update() override;

private:
    SdkInbox* inbox_ = nullptr;
};
