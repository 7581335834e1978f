#pragma once

#include <functional>
#include <memory>
#include <string>

#include "json/IToJson.h"

class JObject;

// One feature of the game, created and driven by Client. Every step has a default that logs
// "[Name] Step" and continues, so a module overrides only what it does; an override of a step
// with `done` calls it exactly once, normally by ending with the default.
class ClientModule : public IToJson {
public:
    using Done = std::function<void()>;

    // `name` is the class name, or for a module that persists, its key in the saved document.
    explicit ClientModule(std::string name);
    ~ClientModule() override;
    ClientModule(const ClientModule&) = delete;
    ClientModule& operator=(const ClientModule&) = delete;

    // The module's state for the saved document; empty means "nothing to keep".
    std::shared_ptr<JObject> ToJson() override;
    virtual void PreLoad(Done done);
    virtual void InitData(Done done);
    // allModInfo is the whole saved document; the module reads its own entry under Name.
    virtual void InitInfo(const std::shared_ptr<JObject>& allModInfo, Done done);
    virtual void InitEnd();
    virtual void ResetData();
    // Drops what InitInfo built (listeners, timers, lists), so a reload starts clean.
    virtual void ResetInfo();
    // Replaces the module's entry in the saved document; flush asks for it to reach the disk
    // (now or after the write throttle). Nothing happens before start-up has finished.
    virtual void SaveInfo(bool flush);
    virtual void OnUpdate();
    virtual void OnPause(bool paused);

    const std::string& Name() const { return name_; }
    bool InitEnded() const { return initEnded_; }

    // The module refused part of its saved state: the copy it was read from is kept aside
    // before it is saved over.
    void RefuseSaved() const;

protected:
    // "[Name] text", through the client's log switch.
    void LogStep(const std::string& text) const;

private:
    std::string name_;
    bool initEnded_ = false;
};
