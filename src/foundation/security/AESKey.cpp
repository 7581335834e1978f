#include "foundation/security/AESKey.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JsonError.h"

namespace {

struct Record {
    std::optional<std::string> key;
    std::optional<std::string> iv;
};

struct KeyState {
    std::mutex mutex;
    std::filesystem::path resourceFolder;
    std::filesystem::path dataFolder;
    // Records already read, by file: the packaged resources do not change during a run.
    std::map<std::filesystem::path, std::optional<Record>> loaded;
};

KeyState& State() {
    static KeyState state;
    return state;
}

std::optional<Record> ReadRecord(const std::filesystem::path& file, bool required) {
    auto text = Engine::AtomicFile::ReadAllText(file);
    if (!text) {
        if (required) Engine::Log::Error("[AESKey] Missing resource: " + file.string());
        return std::nullopt;
    }
    JObjectPtr object;
    try {
        object = JObject::Parse(*text);
    } catch (const JsonError&) {
        object = nullptr;
    }
    if (!object) {
        Engine::Log::Error("[AESKey] Not a key record: " + file.string());
        return std::nullopt;
    }
    Record record;
    if (JTokenPtr key = object->At("key"); key->IsString()) record.key = key->AsString();
    if (JTokenPtr iv = object->At("iv"); iv->IsString()) record.iv = iv->AsString();
    if (!record.key || !record.iv) Engine::Log::Error("[AESKey] The key record lacks \"key\" or \"iv\": " + file.string());
    return record;
}

std::optional<Record> Cached(KeyState& state, const std::filesystem::path& file, bool required) {
    auto found = state.loaded.find(file);
    if (found != state.loaded.end()) {
        if (!found->second && required) Engine::Log::Error("[AESKey] Missing resource: " + file.string());
        return found->second;
    }
    auto record = ReadRecord(file, required);
    state.loaded.emplace(file, record);
    return record;
}

std::string Lookup(std::string_view name, bool wantKey) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::string fileName = std::string(name) + ".json";
    bool isDefault = name == AESKey::DefaultName;

    if (isDefault) {
        if (const char* value = std::getenv(wantKey ? "KL_AES_KEY" : "KL_AES_IV"); value && *value) return value;
        if (!state.dataFolder.empty()) {
            auto own = Cached(state, state.dataFolder / fileName, false);
            if (own) {
                const auto& field = wantKey ? own->key : own->iv;
                if (field) return *field;
            }
        }
    }
    auto packaged = Cached(state, state.resourceFolder / fileName, true);
    if (!packaged) return {};
    const auto& field = wantKey ? packaged->key : packaged->iv;
    return field ? *field : std::string();
}

}  // namespace

void AESKey::Setup(const std::filesystem::path& resourceFolder, const std::filesystem::path& dataFolder) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.resourceFolder = resourceFolder;
    state.dataFolder = dataFolder;
    state.loaded.clear();
}

std::string AESKey::Key(std::string_view name) { return Lookup(name, true); }

std::string AESKey::IV(std::string_view name) { return Lookup(name, false); }

std::string AESKey::DefaultKey() { return Key(DefaultName); }

std::string AESKey::DefaultIV() { return IV(DefaultName); }
