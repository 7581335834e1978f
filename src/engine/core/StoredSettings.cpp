/*
 * Keeps settings as one JSON object in memory: the constructor fills it from the file, getters and
 * setters work on that object alone, and Save writes it back. Setters and deletes mark the store
 * dirty, and without that mark Save writes nothing. Code reaches the common instance through
 * Shared. Setup belongs before the first use, because it replaces the store together with the
 * values set in it until then.
 */
#include "engine/core/StoredSettings.h"

#include <limits>
#include <variant>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/JObject.h"
#include "json/JValue.h"
#include "json/JsonError.h"

namespace Engine {

namespace {

// A function-local static is built on first use, so Shared also works while other statics are
// still being initialised.
std::unique_ptr<StoredSettings>& SharedSlot() {
    static std::unique_ptr<StoredSettings> shared;
    return shared;
}

std::optional<JScalar> ScalarOf(const JObject& values, std::string_view key) {
    if (!values.Contains(key)) return std::nullopt;
    return values.At(key)->GetValue();
}

}  // namespace

StoredSettings::StoredSettings(std::filesystem::path folder) : values_(JObject::New()) {
    if (folder.empty()) return;
    // An empty file_ is how Save recognises a store without a folder, so the path is set only past
    // the check above.
    file_ = std::move(folder) / FileName;
    AtomicFile::RemoveTemporaries(file_);
    auto text = AtomicFile::ReadAllText(file_);
    if (!text) return;
    JObjectPtr loaded;
    try {
        loaded = JObject::Parse(*text);
    } catch (const JsonError&) {
        loaded = nullptr;
    }
    if (!loaded) {
        Log::Warning("[StoredSettings] Not a settings file, starting empty: " + file_.string());
        // Nothing is copied yet: the unreadable file stays in place until a Save has changes to
        // write.
        keepAside_ = true;
        return;
    }
    values_ = loaded;
}

StoredSettings::~StoredSettings() = default;

void StoredSettings::Setup(const std::filesystem::path& folder) {
    // References obtained from Shared earlier end with the old store, and its unsaved values are
    // not carried over.
    SharedSlot() = std::make_unique<StoredSettings>(folder);
}

StoredSettings& StoredSettings::Shared() {
    auto& slot = SharedSlot();
    if (!slot) slot = std::make_unique<StoredSettings>(std::filesystem::path());
    return *slot;
}

int StoredSettings::GetInt(std::string_view key, int def) const {
    auto value = ScalarOf(*values_, key);
    if (!value) return def;
    // A strict type match: a stored string "2" gives def, with no conversion.
    if (auto* n = std::get_if<int32_t>(&*value)) return *n;
    return def;
}

float StoredSettings::GetFloat(std::string_view key, float def) const {
    auto value = ScalarOf(*values_, key);
    if (!value) return def;
    if (auto* f = std::get_if<float>(&*value)) return *f;
    // The file's reader types "0.5" as a double and "1" as an int.
    if (auto* d = std::get_if<double>(&*value)) return static_cast<float>(*d);
    if (auto* n = std::get_if<int32_t>(&*value)) return static_cast<float>(*n);
    return def;
}

std::string StoredSettings::GetString(std::string_view key, std::string def) const {
    auto value = ScalarOf(*values_, key);
    if (!value) return def;
    if (auto* s = std::get_if<std::string>(&*value)) return *s;
    return def;
}

bool StoredSettings::GetBool(std::string_view key, bool def) const {
    auto value = ScalarOf(*values_, key);
    if (!value) return def;
    if (auto* b = std::get_if<bool>(&*value)) return *b;
    return def;
}

void StoredSettings::SetInt(std::string_view key, int value) {
    values_->Set(key, value);
    dirty_ = true;
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    values_->Set(key, value);
    dirty_ = true;
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    values_->Set(key, value);
    dirty_ = true;
}

void StoredSettings::SetBool(std::string_view key, bool value) {
    values_->Set(key, value);
    dirty_ = true;
}

bool StoredSettings::HasKey(std::string_view key) const { return values_->Contains(key); }

void StoredSettings::DeleteKey(std::string_view key) {
    if (values_->Remove(key)) dirty_ = true;
}

void StoredSettings::DeleteAll() {
    // Asked before Clear, since afterwards the count is zero and the deletion would not reach the
    // file.
    if (values_->Count() > 0) dirty_ = true;
    values_->Clear();
}

bool StoredSettings::Save() {
    if (!dirty_) return true;
    if (file_.empty()) {
        if (!warnedNoFolder_) Log::Warning("[StoredSettings] No data folder yet, settings are not saved");
        warnedNoFolder_ = true;
        return false;
    }
    // Has to come before WriteAllText, which replaces the content to be kept.
    if (keepAside_) {
        keepAside_ = false;
        const std::filesystem::path aside = AtomicFile::KeepCopy(file_, AsideSuffix, MaxAsideCopies);
        if (!aside.empty()) Log::Info("[StoredSettings] The unreadable settings file is kept as " + aside.string());
    }
    // dirty_ stays set on failure, so the next Save tries again.
    if (!AtomicFile::WriteAllText(file_, values_->ToFormatString())) return false;
    dirty_ = false;
    return true;
}

}  // namespace Engine
