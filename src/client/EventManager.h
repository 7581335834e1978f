#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <variant>
#include <vector>

#include "client/ClientEvent.h"
#include "client/ClientModule.h"
#include "client/MemberListener.h"
#include "engine/core/Signal.h"

// One argument of an event: the flags and counts the events carry.
using EventArg = std::variant<bool, int32_t>;
using EventArgs = std::vector<EventArg>;
using EventListener = std::function<void(ClientEvent, const EventArgs&)>;

// The event hub: modules, the table and windows tell each other that something changed without
// holding each other. A dispatch calls the id's listeners at once, in the order they were added,
// over the list as it stood when the dispatch began, less those removed meanwhile (the remover
// may have freed their object); dispatches may nest.
//
// A listener is a member function bound to an object, found again by that pair for removal:
//   Client::Inst->Event->AddListener<&TaskManager::OnDailyRefresh>(ClientEvent::DailyRefresh, this);
// Listeners of a behaviour (a window, a component) also end when it is destroyed; listeners of a
// module are dropped by ResetInfo on a reload, since the module registers again.
class EventManager : public ClientModule {
public:
    using EventSignal = Engine::Signal<ClientEvent, const EventArgs&>;

    EventManager();
    ~EventManager() override;

    // Adding the same listener twice makes it run twice.
    template <auto Method, class T>
    void AddListener(ClientEvent id, T* object) {
        Add(id, [object](ClientEvent e, const EventArgs& a) { (object->*Method)(e, a); },
            MemberListenerKey<Method>(object), MemberListenerOwner(object), std::is_base_of_v<ClientModule, T>);
    }
    // Removes the most recently added registration of that pair; nothing when there is none.
    template <auto Method, class T>
    void RemoveListener(ClientEvent id, T* object) {
        Remove(id, MemberListenerKey<Method>(object));
    }

    using FreeListener = void (*)(ClientEvent, const EventArgs&);
    void AddListener(ClientEvent id, FreeListener listener);
    void RemoveListener(ClientEvent id, FreeListener listener);

    // A listener that lives as long as its token and its owner.
    [[nodiscard]] Engine::Subscription Subscribe(ClientEvent id, EventListener listener, Engine::Owner owner = {});

    void Dispatch(ClientEvent id, const EventArgs& args = {});
    size_t ListenerCount(ClientEvent id) const;

    void ResetInfo() override;

private:
    EventSignal& SignalOf(ClientEvent id);
    void Add(ClientEvent id, EventListener listener, Engine::ListenerKey key, Engine::Owner owner, bool moduleOwned);
    void Remove(ClientEvent id, Engine::ListenerKey key);

    std::map<ClientEvent, std::unique_ptr<EventSignal>> listeners_;
    std::vector<Engine::Subscription> moduleListeners_;
};
