/*
 * Show and Hide edit a stack of claims and then call Apply, which drops stale claims and makes the
 * one backdrop match the claim on top. Apply moves the backdrop's root into that window and opens
 * it with the claim's alpha, or closes it when the stack is empty. Open and Close switch the table
 * pause along with the backdrop; Apply sets or clears the pause itself where no backdrop can do
 * it.
 */
#include "ui/windows/Component_AlphaBG.h"

#include <algorithm>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Guard.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "ui/windows/Msg_Component_AlphaBG.h"
#include "ui/windows/OverlaySlot.h"
#include "ui/windows/OverlayState.h"
#include "ui/windows/TablePause.h"

namespace {

struct Claim {
    Engine::NodeHandle window;
    float alpha = 0;
    std::function<void()> onTap;
};

struct BackdropState {
    OverlaySlot<Component_AlphaBG> backdrop;
    std::vector<Claim> claims;  // the top claim last
};

BackdropState& S() { return OverlayState<BackdropState>(); }

}  // namespace

Component_AlphaBG::Component_AlphaBG() : UIComponent(Path) { Load(); }

Component_AlphaBG* Component_AlphaBG::Instance() { return S().backdrop.Live(); }

void Component_AlphaBG::Show(Engine::Node& windowRoot, float alphaBG, std::function<void()> onTap) {
    BackdropState& s = S();
    // Removing the old entry first leaves one claim per window: with claims A, B, raising A again
    // gives B, A.
    std::erase_if(s.claims, [&](const Claim& c) { return c.window.Get() == &windowRoot; });
    s.claims.push_back({Engine::NodeHandle(windowRoot), alphaBG, std::move(onTap)});
    // The window may still be inactive while it opens, so it is exempt from the purge that would
    // drop its new claim.
    Apply(&windowRoot);
}

void Component_AlphaBG::Hide(Engine::Node& windowRoot) {
    BackdropState& s = S();
    std::erase_if(s.claims, [&](const Claim& c) { return c.window.Get() == &windowRoot; });
    Apply(nullptr);
}

// A claim of a window that has gone, or was closed without letting go (a window that hands
// over to the next one), no longer counts.
void Component_AlphaBG::Apply(const Engine::Node* keep) {
    BackdropState& s = S();
    std::erase_if(s.claims, [&](const Claim& c) {
        const Engine::Node* n = c.window.Get();
        return !n || (n != keep && !n->ActiveInHierarchy());
    });
    if (s.claims.empty()) {
        if (Component_AlphaBG* bg = s.backdrop.Live(); bg && bg->IsOpen()) bg->Close();
        // The pause can outlast the backdrop, when its template did not load or it went down with
        // its window, so it is released here too.
        if (TablePause::Holds(TablePause::Reason::Backdrop)) TablePause::Set(TablePause::Reason::Backdrop, false);
        return;
    }
    // Made again when it went down with the window it lay in.
    Component_AlphaBG* bg = &s.backdrop.Ensure();
    if (!bg->IsLoaded()) {
        // Without its template the backdrop shows nothing, but the table still pauses.
        TablePause::Set(TablePause::Reason::Backdrop, true);
        return;
    }
    const Claim& top = s.claims.back();
    Engine::Node& root = *bg->Root();
    if (root.Parent() != top.window.Get()) root.SetParent(top.window.Get(), false);
    // First among its siblings, it draws behind the window's content.
    root.SetAsFirstSibling();
    auto msg = std::make_shared<Msg_Component_AlphaBG>();
    msg->AlphaBG = top.alpha;
    bg->Open(msg);
}

void Component_AlphaBG::Open(const Engine::WindowMsgPtr& msg) {
    UIComponent::Open(msg);
    const auto m = Engine::MsgAs<Msg_Component_AlphaBG>(msg);
    props.colBG = Engine::Color::Black().WithAlpha(m ? m->AlphaBG : 0.0f);
    CommitProps();
    TablePause::Set(TablePause::Reason::Backdrop, true);
}

void Component_AlphaBG::Close() {
    UIComponent::Close();
    TablePause::Set(TablePause::Reason::Backdrop, false);
}

Engine::Node* Component_AlphaBG::Owner() {
    Component_AlphaBG* bg = S().backdrop.Live();
    if (!bg || !bg->IsOpen() || S().claims.empty()) return nullptr;
    return bg->Root()->Parent();
}

size_t Component_AlphaBG::ClaimCount() { return S().claims.size(); }

void Component_AlphaBG::RunTap() {
    if (S().claims.empty()) return;
    // Copied, because the action may hide its own window, which erases the claim holding the
    // function while it runs.
    auto tap = S().claims.back().onTap;
    if (tap) Engine::Guard("backdrop tap", [&] { tap(); });
}
