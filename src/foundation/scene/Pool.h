#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"

// A behaviour of a pooled instance may implement this to hear when it is handed out or
// returned (when the pool's SendPoolMsg is set).
class IPoolObject {
public:
    virtual ~IPoolObject() = default;
    virtual void OnPoolSpawn() = 0;
    virtual void OnPoolDespawn() = 0;
};

// Recycles scene objects made from templates: one list of instances per template, those handed
// out and those idle (inactive, ready for reuse).
//
// Returning an instance ends everything that still runs on it (its timers, tweens and routines),
// so a timer that would have returned it later cannot return it a second time after it has been
// handed out again. A ticket names one hand-out: returning by ticket is refused once that
// hand-out is over.
class Pool : public Engine::Behaviour {
public:
    struct PoolObjList {
        std::vector<Engine::NodeHandle> Spawned;
        std::vector<Engine::NodeHandle> Despawned;
    };
    // One hand-out of one instance.
    struct Ticket {
        Engine::NodeHandle instance;
        uint64_t serial = 0;
    };

    bool AsParentWhenSpawn = true;
    bool AsParentAfterDespawn = true;
    bool SendPoolMsg = false;

    // An active instance at the world position and z rotation (zero and none by default).
    Engine::Node* Spawn(const Engine::TemplateRef& tmpl);
    Engine::Node* Spawn(const Engine::TemplateRef& tmpl, Engine::Vec3 position);
    Engine::Node* Spawn(const Engine::TemplateRef& tmpl, Engine::Vec3 position, float rotationZ);

    // Raises std::invalid_argument for a null instance. An instance this pool did not hand out
    // is logged and destroyed.
    void Despawn(Engine::Node* instance);
    // The hand-out this ticket names; an ended one is logged and refused. False when refused.
    bool Despawn(const Ticket& ticket);
    Ticket TicketOf(const Engine::Node& instance) const;

    // Raises std::invalid_argument when the template has no list.
    void DespawnAll(const Engine::TemplateRef& tmpl);
    // Forgets every instance, destroying them first when asked.
    void Clean(bool destroy);

    size_t SpawnedCount(const Engine::TemplateRef& tmpl) const;
    size_t DespawnedCount(const Engine::TemplateRef& tmpl) const;

protected:
    void Awake() override;

private:
    struct ListEntry {
        Engine::TemplateRef tmpl;
        PoolObjList list;
    };

    void Notify(Engine::Node& instance, bool spawned);

    std::map<const Engine::Template*, ListEntry> templateToList_;
    std::map<uint64_t, PoolObjList*> insToList_;  // by node id: a freed node's address may be reused
    std::map<uint64_t, uint64_t> serials_;
    uint64_t nextSerial_ = 1;
};

// A pool that is also the single instance of its type, T deriving from SingletonPool<T>.
template <class T>
class SingletonPool : public Pool {
public:
    static T* Ins() { return instance_; }

protected:
    void Awake() override {
        instance_ = static_cast<T*>(this);
        Pool::Awake();
    }
    void OnDestroy() override {
        // Only this pool's own going clears the instance; another pool of the type may hold it.
        if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
    }

private:
    static inline T* instance_ = nullptr;
};
