/*
 * Keeps typed values as encrypted text in the shared settings store. Each setter turns its value
 * into text and ends in SetString, which encrypts, stores and saves; each getter starts from Read,
 * which finds and decrypts the entry, and then interprets the text. No type is stored with an
 * entry, so a value reads back only if its text suits the getter: 5000000000 written by SetLong
 * gives GetInt's default.
 */
#include "foundation/security/StoredSettingsAES.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "foundation/security/AESUtil.h"
#include "foundation/security/MD5Util.h"

namespace {

// to_chars ignores the locale and writes a float in the shortest form that parses back to the same
// value. 64 characters are enough for the four number types used here.
template <class T>
std::string Decimal(T value) {
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

template <class T>
std::optional<T> ParseDecimal(const std::optional<std::string>& text) {
    if (!text || text->empty()) return std::nullopt;
    T value{};
    const char* end = text->data() + text->size();
    // The whole text must be used up: for "0.5" an integer parse stops at the point, ptr differs
    // from end and the caller's default is used.
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

bool IsWord(std::string_view text, std::string_view lowerWord) {
    if (text.size() != lowerWord.size()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != lowerWord[i]) return false;
    }
    return true;
}

}  // namespace

// The digest depends on the exact key, letter case included, so a renamed key no longer finds its
// old entry.
std::string StoredSettingsAES::EntryName(std::string_view key) { return MD5Util::GetMD5(key); }

void StoredSettingsAES::SetString(std::string_view key, std::string_view value) {
    auto cipher = AESUtil::DefaultEncrypt(value);
    if (!cipher) {
        // The old entry stays: an unreadable value is worse than an old one.
        Engine::Log::Error("[StoredSettingsAES] Not stored, encryption failed: " + std::string(key));
        return;
    }
    auto& store = Engine::StoredSettings::Shared();
    store.SetString(EntryName(key), *cipher);
    store.Save();
}

std::optional<std::string> StoredSettingsAES::Read(std::string_view key) {
    std::string stored = Engine::StoredSettings::Shared().GetString(EntryName(key));
    // SetString stores an empty value as an empty cipher text, which therefore reads as the
    // default; leaving here also avoids the error DefaultDecrypt would log for it.
    if (stored.empty()) return std::nullopt;
    return AESUtil::DefaultDecrypt(stored);
}

std::string StoredSettingsAES::GetString(std::string_view key, std::string def) {
    auto value = Read(key);
    return value ? *value : def;
}

void StoredSettingsAES::SetInt(std::string_view key, int32_t value) { SetString(key, Decimal(value)); }

int32_t StoredSettingsAES::GetInt(std::string_view key, int32_t def) {
    return ParseDecimal<int32_t>(Read(key)).value_or(def);
}

void StoredSettingsAES::SetLong(std::string_view key, int64_t value) { SetString(key, Decimal(value)); }

int64_t StoredSettingsAES::GetLong(std::string_view key, int64_t def) {
    return ParseDecimal<int64_t>(Read(key)).value_or(def);
}

void StoredSettingsAES::SetFloat(std::string_view key, float value) { SetString(key, Decimal(value)); }

float StoredSettingsAES::GetFloat(std::string_view key, float def) {
    return ParseDecimal<float>(Read(key)).value_or(def);
}

void StoredSettingsAES::SetDouble(std::string_view key, double value) { SetString(key, Decimal(value)); }

double StoredSettingsAES::GetDouble(std::string_view key, double def) {
    return ParseDecimal<double>(Read(key)).value_or(def);
}

void StoredSettingsAES::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }

bool StoredSettingsAES::GetBool(std::string_view key, bool def) {
    auto text = Read(key);
    if (!text) return def;
    if (IsWord(*text, "true")) return true;
    if (IsWord(*text, "false")) return false;
    return def;
}
