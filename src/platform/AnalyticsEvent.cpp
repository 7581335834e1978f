/*
 * Turns a flat key/value list into a JSON object and passes it, with the event's name, to the
 * analytics module.
 */
#include "platform/AnalyticsEvent.h"

#include <string>

#include "client/Client.h"
#include "json/JObject.h"
#include "platform/AnalyticsManager.h"

namespace {

std::string KeyText(const JScalar& key) {
    // A string key is used as it stands; another scalar goes through its token's text form, so the
    // number 7 names the member "7".
    if (const auto* text = std::get_if<std::string>(&key)) return *text;
    return JToken::Create(key)->ToString();
}

}  // namespace

std::shared_ptr<JObject> AnalyticsEvent::PairsToJson(const std::vector<JScalar>& pairs) {
    auto json = JObject::New();
    if (pairs.size() % 2 != 0) {
        Client::LogError("参数必须成对！");
        return json;
    }
    for (size_t i = 0; i < pairs.size(); i += 2) json->Set(KeyText(pairs[i]), JToken::Create(pairs[i + 1]));
    return json;
}

void AnalyticsEvent::Send(const std::vector<JScalar>& pairs) const {
    auto parameters = PairsToJson(pairs);
    if (Client::Inst != nullptr && Client::Inst->Analytics != nullptr)
        Client::Inst->Analytics->LogEvent(std::string(eventName), parameters);
}
