/*
 * Supplies the default steps of a module's life and its way into the saved document. A default
 * step logs its name and calls `done` before it returns, so an override that ends with the default
 * passes control on. Saving wraps the module's state under its name and hands it to Client.
 */
#include "client/ClientModule.h"

#include <utility>

#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "client/TextFormat.h"
#include "json/JObject.h"

ClientModule::ClientModule(std::string name) : name_(std::move(name)) {}

ClientModule::~ClientModule() = default;

std::shared_ptr<JObject> ClientModule::ToJson() { return JObject::New(); }

void ClientModule::PreLoad(Done done) {
    LogStep("PreLoad");
    done();
}

void ClientModule::InitData(Done done) {
    LogStep("InitData");
    done();
}

void ClientModule::InitInfo(const std::shared_ptr<JObject>&, Done done) {
    LogStep("InitInfo");
    done();
}

void ClientModule::InitEnd() {
    initEnded_ = true;
    LogStep("InitEnd");
}

void ClientModule::ResetData() { LogStep("ResetData"); }

void ClientModule::ResetInfo() { LogStep("ResetInfo"); }

void ClientModule::SaveInfo(bool flush) {
    // ToJson runs even when nothing is saved: the configuration rebuilds a layer in it.
    auto json = ToJson();
    // An empty object stops here, so a module whose state has become empty leaves its earlier
    // entry in the document as it was.
    if (!json || json->Count() == 0 || !Client::IsInited()) return;
    auto wrapped = JObject::New();
    wrapped->Set(name_, json);
    Client::Inst->SaveInfo(name_, wrapped, flush);
    Client::Log(TextFormat::Format("[{0}] SaveInfo: {1}", {name_, json->ToString()}));
}

void ClientModule::OnUpdate() {}

void ClientModule::OnPause(bool) {}

void ClientModule::RefuseSaved() const {
    if (Client::Inst != nullptr && Client::Inst->Archive != nullptr) Client::Inst->Archive->KeepReadCopyAside(name_);
}

void ClientModule::LogStep(const std::string& text) const { Client::Log("[" + name_ + "] " + text); }
