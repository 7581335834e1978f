/*
 * A client module for tests that hands out and saves a JSON state set from outside, and counts how
 * often it is asked for it.
 */
#pragma once

#include <memory>
#include <string>

#include "client/ClientModule.h"
#include "json/JObject.h"

// A persisting module whose state a test sets by hand.
class ProbeModule : public ClientModule {
public:
    ProbeModule() : ClientModule("ModProbe") {}

    std::shared_ptr<JObject> ToJson() override {
        ++toJsonCalls;
        // A copy, so that a later Put does not change a document already handed out.
        return std::static_pointer_cast<JObject>(state->Copy());
    }
    void InitInfo(const std::shared_ptr<JObject>& all, Done done) override {
        // Saves before the base class has taken in the loaded data.
        if (saveDuringInit) SaveInfo(true);
        ClientModule::InitInfo(all, std::move(done));
    }
    // Sets "v" and saves.
    void Put(const std::string& value, bool flush = true) {
        state->Set("v", value);
        SaveInfo(flush);
    }

    std::shared_ptr<JObject> state = JObject::New();
    int toJsonCalls = 0;
    bool saveDuringInit = false;
};
