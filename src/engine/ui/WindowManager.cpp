/*
 * Builds one root node with three stretched layer nodes, and keeps windows by id as handles. Show
 * goes through Load, then places the window, updates the history and opens it; Close and Send act
 * only on windows that are already open. Calls into window code run inside Guard, and the window
 * is looked up again by id after Init and Open, because that code may have destroyed it.
 * NoteClosed and Forget keep the history and the id map in step as windows close or go away.
 */
#include "engine/ui/WindowManager.h"

#include <algorithm>
#include <memory>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/ui/UIRootOrder.h"

namespace Engine {

namespace {

// Managers in the order they were made, so the last is the newest. A function-local static is
// built on first use, so the list exists before any manager needs it.
std::vector<WindowManager*>& Live() {
    static std::vector<WindowManager*> live;
    return live;
}

Node& StretchedChild(World& world, const char* name, Node* parent) {
    Node& n = world.CreateNode(name, parent);
    n.SetAnchors({0, 0}, {1, 1});
    n.SetSizeDelta({0, 0});
    n.SetAnchoredPosition({0, 0});
    return n;
}

// The order has to match the values of WindowLayer, since Layer indexes layers_ with them.
const char* LayerName(int i) {
    static const char* names[3] = {"Bottom", "Center", "Top"};
    return names[i];
}

}  // namespace

WindowManager::WindowManager(World& world, WindowRegistry registry) : world_(world), registry_(std::move(registry)) {
    Node& root = StretchedChild(world, "UIRoot", nullptr);
    root.Add<UIRootOrder>();
    world.DontDestroyOnLoad(root);
    root_ = NodeHandle(root);
    for (int i = 0; i < 3; ++i) layers_[i] = NodeHandle(StretchedChild(world, LayerName(i), &root));
    Live().push_back(this);
}

WindowManager::~WindowManager() {
    // Cleared while this is still the current manager: what the state holds goes with it.
    auto states = std::move(states_);
    states.clear();
    std::erase(Live(), this);
    // The windows lose their pointer back before the tree goes, so none reaches this manager
    // through it during the teardown.
    for (auto& [id, w] : windows_)
        if (Window* window = w.Get()) window->manager_ = nullptr;
    if (Node* root = root_.Get()) root->Destroy();
}

WindowManager* WindowManager::Current() { return Live().empty() ? nullptr : Live().back(); }

Node& WindowManager::UIRoot() const { return *root_.Get(); }

// Clamped because an enum can hold a value outside its names: 7 gives Top, -1 gives Bottom.
Node& WindowManager::Layer(WindowLayer layer) const {
    return *layers_[std::clamp(static_cast<int>(layer), 0, 2)].Get();
}

// Null for an unknown id, and also for a window that is gone while its handle is still in the map;
// Load then makes it anew.
Window* WindowManager::Get(int id) const {
    auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.Get();
}

bool WindowManager::Load(int id) {
    if (Get(id)) return true;
    const WindowRegistry::Entry* entry = registry_.Find(id);
    if (!entry) {
        Log::Error("[UI] No window is registered with id " + std::to_string(id));
        return false;
    }
    auto tmpl = world_.Assets().Load<Template>(Template::AssetKind, entry->path);
    if (!tmpl) return false;
    Node* root = world_.Instantiate(*tmpl, &Layer(WindowLayer::Bottom));
    if (!root) return false;
    root->SetActive(false);
    Window* window = nullptr;
    // If the factory throws or is empty, window stays null and the new node is destroyed below.
    Guard("making window " + entry->path, [&] { window = entry->factory ? entry->factory(*root) : nullptr; });
    if (!window) {
        Log::Error("[UI] Window " + std::to_string(id) + " was not made on " + entry->path);
        root->Destroy();
        return false;
    }
    window->id_ = id;
    window->path_ = entry->path;
    window->manager_ = this;
    std::vector<std::string> errors;
    window->BindFields(*root, errors);
    for (const auto& e : errors) Log::Error("[UI] " + entry->path + " " + e);
    // Stored before Init, so that Init can find its own window by id and a nested Load of the same
    // id returns true instead of making a second one.
    windows_[id] = Handle<Window>(window);
    Guard("Init of window " + entry->path, [&] { window->Init(); });
    return Get(id) != nullptr;
}

Window* WindowManager::Show(int id, WindowMsgPtr msg, const WindowShowOptions& options) {
    if (!Load(id)) return nullptr;
    Window* window = Get(id);
    Node& root = window->Root();
    Node& target = Layer(options.layer);
    if (root.Parent() != &target) root.SetParent(&target, false);
    if (options.resetMask) root.SetAsLastSibling();
    if (options.addHistory) {
        // An id stands in the history once: showing 5 with [3, 5, 7] gives [3, 7, 5].
        std::erase(history_, id);
        history_.push_back(id);
    }
    // Taken before Open, as afterwards a first opening and a repeated one look the same.
    const bool wasOpen = window->IsOpen();
    Guard("Open of window " + window->ResourcePath(), [&] { window->Open(msg); });
    window = Get(id);
    if (window && !wasOpen && window->IsOpen()) WindowOpened.Emit(*window);
    return window;
}

void WindowManager::Close(int id) {
    Window* window = Get(id);
    if (!window || !window->IsOpen()) return;
    window->closing_ = true;
    Guard("Close of window " + window->ResourcePath(), [&] { window->Close(); });
}

void WindowManager::Close(const std::vector<int>& ids) {
    for (int id : ids) Close(id);
}

bool WindowManager::IsOpen(int id) const {
    Window* w = Get(id);
    return w && w->IsOpen();
}

// True means the message was handed over, even if OnMessage threw.
bool WindowManager::Send(int id, WindowMsgPtr msg) {
    Window* window = Get(id);
    if (!window || !window->IsOpen()) return false;
    Guard("message to window " + window->ResourcePath(), [&] { window->OnMessage(msg); });
    return true;
}

void WindowManager::Preload(std::vector<int> ids, std::function<void(int)> onLoaded, std::function<void()> onAllLoaded) {
    struct State {
        std::vector<int> ids;
        size_t next = 0;
        std::function<void(int)> each;
        std::function<void()> all;
    };
    auto state = std::make_shared<State>(State{std::move(ids), 0, std::move(onLoaded), std::move(onAllLoaded)});
    if (state->ids.empty()) {
        if (state->all) Guard("windows loaded", [&] { state->all(); });
        return;
    }
    // The step holds only a weak pointer to itself; a strong one would make a cycle that is never
    // freed. The waiting timer's callback owns it between runs.
    auto step = std::make_shared<std::function<void()>>();
    *step = [this, state, weakStep = std::weak_ptr<std::function<void()>>(step)] {
        // With ids {4, 9} the first run loads 4 and leaves next at 1, so another run is scheduled;
        // the second loads 9, finds next at 2 and calls all.
        const int id = state->ids[state->next++];
        if (!Load(id)) Log::Error("[UI] Window " + std::to_string(id) + " did not load");
        if (state->each) Guard("window loaded", [&] { state->each(id); });
        if (state->next < state->ids.size()) {
            if (auto s = weakStep.lock()) world_.Timers().After(0, Owner(UIRoot()), [s] { (*s)(); }, ClockKind::Unscaled);
        } else if (state->all) {
            Guard("windows loaded", [&] { state->all(); });
        }
    };
    world_.Timers().After(0, Owner(UIRoot()), [step] { (*step)(); }, ClockKind::Unscaled);
}

void WindowManager::SetInputEnabled(bool enabled) { world_.Pointer().SetEnabled(enabled); }

bool WindowManager::InputEnabled() const { return world_.Pointer().Enabled(); }

void WindowManager::NoteClosed(Window& window, bool wasOpen) {
    std::erase(history_, window.Id());
    if (wasOpen) WindowClosed.Emit(window);
}

void WindowManager::Forget(Window& window) {
    std::erase(history_, window.Id());
    auto it = windows_.find(window.Id());
    // Erased only if the entry still refers to this window: a new one may have been loaded under
    // the same id.
    if (it != windows_.end() && it->second.Get() == &window) windows_.erase(it);
}

}  // namespace Engine
