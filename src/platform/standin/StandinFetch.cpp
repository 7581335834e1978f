#include "platform/standin/StandinFetch.h"

#include <utility>

#include "engine/core/AtomicFile.h"
#include "json/JObject.h"
#include "platform/standin/StandinCloud.h"
#include "platform/standin/StandinSdk.h"

void StandinFetch::Get(const std::string& url, OnDone onDone) {
    // The lambda captures this reference instead of the fetch object, which may be gone by the
    // time it runs.
    StandinSdk& sdk = sdk_;
    sdk.Trace().Note(sdk.Now(), "fetch");
    // Without a network nothing is served, whatever the address.
    auto path = sdk.NetworkOn() ? StandinCloud::PathOfUrl(url) : std::nullopt;
    sdk.Later("fetch", -1, [&sdk, path, onDone = std::move(onDone)](bool malformed) {
        int status = 0;
        std::string body;
        if (path) {
            auto text = Engine::AtomicFile::ReadAllText(*path);
            status = text ? 200 : 404;
            if (text) body = std::move(*text);
        }
        // The status stays as it was: a 9-byte file arrives as 4 bytes with status 200.
        if (malformed) body = body.substr(0, body.size() / 2);
        auto details = JObject::New();
        details->Set("status", status);
        details->Set("bytes", static_cast<int32_t>(body.size()));
        sdk.Trace().Note(sdk.Now(), "fetched", details);
        if (onDone) onDone(status, std::move(body));
    });
}
