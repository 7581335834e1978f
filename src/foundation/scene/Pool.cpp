/*
 * Hands out and takes back instances of templates, building a new one only when no idle one is
 * left. Spawn puts a handle in its template's Spawned list and records the node id in insToList_
 * and serials_. Despawn finds the list through those records, moves the handle to Despawned and
 * drops both records, so an id found in insToList_ means the instance is out. The serial lets the
 * ticket calls tell one hand-out from the next.
 */
#include "foundation/scene/Pool.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

using Engine::Log;
using Engine::Node;
using Engine::NodeHandle;

namespace {

// Handles whose node was destroyed elsewhere stay in the list, since only those resolving to
// `node` are removed.
void Erase(std::vector<NodeHandle>& set, const Node* node) {
    std::erase_if(set, [node](const NodeHandle& h) { return h.Get() == node; });
}

}  // namespace

void Pool::Awake() {
    templateToList_.clear();
    insToList_.clear();
}

Node* Pool::Spawn(const Engine::TemplateRef& tmpl) { return Spawn(tmpl, Engine::Vec3{}, 0); }

Node* Pool::Spawn(const Engine::TemplateRef& tmpl, Engine::Vec3 position) { return Spawn(tmpl, position, 0); }

Node* Pool::Spawn(const Engine::TemplateRef& tmpl, Engine::Vec3 position, float rotationZ) {
    if (!tmpl) {
        Log::Error("[Pool] Spawn without a template");
        return nullptr;
    }
    // References to the same template share one list, as the key is its address. Map entries do
    // not move when others are added, so the list pointers kept in insToList_ hold until Clean
    // erases the entries.
    auto [it, made] = templateToList_.try_emplace(tmpl.get());
    if (made) it->second.tmpl = tmpl;
    PoolObjList& list = it->second.list;

    Node* instance = nullptr;
    // The last one returned is reused first. Dead handles are dropped on the way until a live one
    // turns up or the list is empty.
    while (!list.Despawned.empty()) {
        NodeHandle h = list.Despawned.back();
        list.Despawned.pop_back();
        if (!h) {
            Log::Error("生成物体:" + tmpl->Name() + "时出错，回收池中的一个实例为空，你是否手动的销毁了该物体");
            continue;
        }
        instance = h.Get();
        instance->SetWorldPosition(position);
        instance->SetWorldRotationZ(rotationZ);
        break;
    }
    if (!instance) {
        instance = GetWorld().Instantiate(*tmpl, position, rotationZ);
        if (!instance) return nullptr;  // the template failed to build; already logged
    }
    list.Spawned.emplace_back(instance);
    insToList_[instance->Id()] = &list;
    // Each hand-out gets a new number, starting at 1: an instance out as 1, returned and spawned
    // again may be 2, and a ticket holding 1 is then refused.
    serials_[instance->Id()] = nextSerial_++;

    if (AsParentWhenSpawn) instance->SetParent(&GetNode(), true);
    instance->SetActive(true);
    if (SendPoolMsg) Notify(*instance, true);
    return instance;
}

void Pool::Despawn(Node* instance) {
    if (!instance) throw std::invalid_argument("ins回收实例不能为空");
    auto it = insToList_.find(instance->Id());
    // Returning an idle instance again also ends here, since its record went with the first
    // return.
    if (it == insToList_.end()) {
        Log::Error(instance->Name() + " 没有找到回收实例对应的列表,将会直接销毁该物体" + std::to_string(instance->Id()));
        instance->Destroy();
        return;
    }
    PoolObjList& list = *it->second;
    Erase(list.Spawned, instance);
    list.Despawned.emplace_back(instance);

    // What was started for this hand-out ends with it.
    Engine::World& world = instance->GetWorld();
    // Stopped before Notify, so that anything OnPoolDespawn starts is not cancelled here.
    world.Timers().CancelWithin(*instance);
    world.Tweening().KillWithin(*instance);
    world.Routines().StopWithin(*instance);

    instance->SetActive(false);
    if (SendPoolMsg) Notify(*instance, false);
    insToList_.erase(it);
    serials_.erase(instance->Id());
    if (AsParentAfterDespawn) instance->SetParent(&GetNode(), true);
}

// An instance that is not out gets serial 0, which no hand-out has and the ticket Despawn refuses.
Pool::Ticket Pool::TicketOf(const Node& instance) const {
    auto it = serials_.find(instance.Id());
    return Ticket{NodeHandle(instance), it == serials_.end() ? 0 : it->second};
}

bool Pool::Despawn(const Ticket& ticket) {
    Node* instance = ticket.instance.Get();
    if (!instance) {
        Log::Warning("[Pool] The instance to return is gone; nothing returned");
        return false;
    }
    auto it = serials_.find(instance->Id());
    if (ticket.serial == 0 || it == serials_.end() || it->second != ticket.serial) {
        Log::Warning("[Pool] " + instance->Name() + " was already returned since this hand-out; not returned again");
        return false;
    }
    Despawn(instance);
    return true;
}

void Pool::DespawnAll(const Engine::TemplateRef& tmpl) {
    auto it = tmpl ? templateToList_.find(tmpl.get()) : templateToList_.end();
    if (it == templateToList_.end())
        throw std::invalid_argument("没有找到prefab对应的实例池" + (tmpl ? tmpl->Name() : std::string("null")));
    // Despawn erases from Spawned, so the loop walks a copy.
    const auto snapshot = it->second.list.Spawned;
    for (const auto& h : snapshot)
        if (Node* n = h.Get()) Despawn(n);
}

void Pool::Clean(bool destroy) {
    for (auto& [key, entry] : templateToList_) {
        if (destroy) {
            for (auto& h : entry.list.Spawned)
                if (Node* n = h.Get()) n->Destroy();
            for (auto& h : entry.list.Despawned)
                if (Node* n = h.Get()) n->Destroy();
        }
        entry.list.Spawned.clear();
        entry.list.Despawned.clear();
    }
    // nextSerial_ goes on counting, so a ticket from before cannot match a later hand-out.
    // Instances left undestroyed are unknown to the pool from here on.
    templateToList_.clear();
    insToList_.clear();
    serials_.clear();
}

// Counts handles, including those whose node was destroyed without being returned.
size_t Pool::SpawnedCount(const Engine::TemplateRef& tmpl) const {
    auto it = tmpl ? templateToList_.find(tmpl.get()) : templateToList_.end();
    return it == templateToList_.end() ? 0 : it->second.list.Spawned.size();
}

size_t Pool::DespawnedCount(const Engine::TemplateRef& tmpl) const {
    auto it = tmpl ? templateToList_.find(tmpl.get()) : templateToList_.end();
    return it == templateToList_.end() ? 0 : it->second.list.Despawned.size();
}

void Pool::Notify(Node& instance, bool spawned) {
    auto* target = instance.Get<IPoolObject>();
    if (!target) return;
    if (spawned)
        target->OnPoolSpawn();
    else
        target->OnPoolDespawn();
}
