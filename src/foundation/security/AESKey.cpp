/*
 * Finds AES key and IV strings in named JSON records, with overrides for the default name. Setup
 * sets the folders and forgets what was read; Key and IV then go through Lookup, which tries
 * Override first and falls back to the packaged record. One KeyState behind one mutex holds the
 * folders, the cached records and the overrides already reported. The helpers that take that state
 * by reference expect the mutex to be held.
 */
#include "foundation/security/AESKey.h"

#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "foundation/security/AESUtil.h"
#include "json/JObject.h"
#include "json/JsonError.h"

namespace {

// Each field is optional by itself, so a data folder file with only a key still counts, and the IV
// then comes from the next source.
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
    // Overrides already reported as unusable since the last Setup.
    std::set<std::string> reported;
};

KeyState& State() {
    static KeyState state;
    return state;
}

// Gives nothing when the file cannot be read or parsed, but a partly filled Record when only a
// field is lacking. Passing false for required silences just the missing-file message; a malformed
// file is logged either way.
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

// A failed read is cached too, so a file that appears later is not noticed until Setup clears the
// map.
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

// An override of the wrong length would make every saved copy unreadable and every save fail:
// it is passed over, and said so once.
bool Usable(KeyState& state, const std::string& value, bool isKey, const std::string& source) {
    if (isKey ? AESUtil::FitsKey(value.size()) : AESUtil::FitsIV(value.size())) return true;
    if (state.reported.insert(source).second)
        Engine::Log::Error("[AESKey] " + source + " holds " + std::to_string(value.size()) + " bytes, not " +
                           (isKey ? "the 16, 24 or 32 of a key" : "the 16 of an IV") +
                           "; it is not used");
    return false;
}

// Tries the environment, then the data folder's record, for one field at a time: with KL_AES_KEY
// set and no usable IV override, the key comes from the environment and the IV from the packaged
// record. A value of the wrong length does not end the search; the next source is tried.
std::optional<std::string> Override(KeyState& state, std::string_view fileName, bool wantKey) {
    const char* variable = wantKey ? "KL_AES_KEY" : "KL_AES_IV";
    if (const char* value = std::getenv(variable); value && *value && Usable(state, value, wantKey, variable))
        return std::string(value);
    // With an empty folder the path would be just the file name, relative to the working
    // directory.
    if (state.dataFolder.empty()) return std::nullopt;
    const std::filesystem::path file = state.dataFolder / fileName;
    auto own = Cached(state, file, false);
    if (!own) return std::nullopt;
    const auto& field = wantKey ? own->key : own->iv;
    if (field && Usable(state, *field, wantKey, std::string(wantKey ? "The key" : "The IV") + " of " + file.string()))
        return *field;
    return std::nullopt;
}

std::string Lookup(std::string_view name, bool wantKey) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    std::string fileName = std::string(name) + ".json";
    bool isDefault = name == AESKey::DefaultName;

    if (isDefault)
        if (auto value = Override(state, fileName, wantKey)) return *value;
    // The packaged value's length is not checked here; RunCipher refuses a wrong or empty one when
    // it is used.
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
    state.reported.clear();
    // The overrides are checked now, so that a bad one is reported at start, not at the first save.
    const std::string fileName = std::string(DefaultName) + ".json";
    Override(state, fileName, true);
    Override(state, fileName, false);
}

std::string AESKey::Key(std::string_view name) { return Lookup(name, true); }

std::string AESKey::IV(std::string_view name) { return Lookup(name, false); }

std::string AESKey::DefaultKey() { return Key(DefaultName); }

std::string AESKey::DefaultIV() { return IV(DefaultName); }
