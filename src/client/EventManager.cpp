/*
 * Keeps one signal per event id, made when the first listener for that id is added, and passes
 * each dispatch to it. Member and free listeners go through Add and are found again by key in
 * Remove. Tokens of module listeners are kept in moduleListeners_, so that ResetInfo can end them
 * together.
 */
#include "client/EventManager.h"

#include <algorithm>

EventManager::EventManager() : ClientModule("EventManager") {}

EventManager::~EventManager() = default;

EventManager::EventSignal& EventManager::SignalOf(ClientEvent id) {
    auto& slot = listeners_[id];
    if (!slot) slot = std::make_unique<EventSignal>();
    return *slot;
}

void EventManager::Add(ClientEvent id, EventListener listener, Engine::ListenerKey key, Engine::Owner owner,
                       bool moduleOwned) {
    Engine::Subscription token = SignalOf(id).Connect(std::move(owner), std::move(listener), key);
    // The token is let go here, so the listener outlives it and ends through Remove or its owner.
    if (!moduleOwned) {
        token.Release();
        return;
    }
    // Tokens whose listener was already removed are dropped first, so repeated adding and removing
    // does not grow the list.
    std::erase_if(moduleListeners_, [](const Engine::Subscription& s) { return !s.Connected(); });
    moduleListeners_.push_back(std::move(token));
}

void EventManager::Remove(ClientEvent id, Engine::ListenerKey key) {
    auto it = listeners_.find(id);
    if (it != listeners_.end()) it->second->DisconnectLast(key);
}

void EventManager::AddListener(ClientEvent id, FreeListener listener) {
    if (!listener) return;
    // A free function has no object, so its address alone is the key; RemoveListener must build
    // the same one.
    Add(id, listener, Engine::ListenerKey{nullptr, reinterpret_cast<std::uintptr_t>(listener)}, Engine::Owner(),
        false);
}

void EventManager::RemoveListener(ClientEvent id, FreeListener listener) {
    if (!listener) return;
    Remove(id, Engine::ListenerKey{nullptr, reinterpret_cast<std::uintptr_t>(listener)});
}

// The token goes to the caller and not into moduleListeners_, so ResetInfo leaves this listener
// alone.
Engine::Subscription EventManager::Subscribe(ClientEvent id, EventListener listener, Engine::Owner owner) {
    return SignalOf(id).Connect(std::move(owner), std::move(listener));
}

void EventManager::Dispatch(ClientEvent id, const EventArgs& args) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) return;
    // Each listener runs guarded: one that throws is logged and the others still hear the event.
    it->second->Emit(id, args);
}

size_t EventManager::ListenerCount(ClientEvent id) const {
    auto it = listeners_.find(id);
    return it == listeners_.end() ? 0 : it->second->ListenerCount();
}

void EventManager::ResetInfo() {
    // Only the modules register again on a reload; open windows keep their listeners.
    moduleListeners_.clear();
    ClientModule::ResetInfo();
}
