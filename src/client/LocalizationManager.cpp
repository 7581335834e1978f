/*
 * Loads the text table into a map keyed by English text, then answers lookups from it in the
 * current language. PreLoad has to run before lookups can find anything. The language is worked
 * out anew on each lookup, from the configuration first and the environment's locale second, so a
 * change shows without reloading the map.
 */
#include "client/LocalizationManager.h"

#include <cstdlib>
#include <utility>

#include "client/Client.h"
#include "client/ConfigManager.h"
#include "client/DataBase.h"

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = Lower(c);
    return out;
}

// The framing separators make this match whole parts only: "tw" is found in "_hant_tw_" but not in
// "_twx_".
bool HasPart(const std::string& parts, std::string_view part) {
    // parts is "_tw_hant_" style, every part framed by separators.
    return parts.find("_" + std::string(part) + "_") != std::string::npos;
}

}  // namespace

LocalizationManager::LocalizationManager() : ClientModule("LocalizationManager") {}

void LocalizationManager::PreLoad(Done done) {
    DataBase* data = dataBase_ != nullptr ? dataBase_ : (Client::Inst ? &Client::Inst->Data() : nullptr);
    texts_.clear();
    if (data != nullptr) {
        // The key is copied while the row is moved out of the temporary map. The map was cleared
        // first, so a repeated PreLoad replaces the old texts.
        for (auto& [en, row] : data->MapBy(&LocalizationData::EN)) texts_.emplace(en, std::move(row));
    } else {
        Client::LogError("[LocalizationManager] No data tables: texts stay in English");
    }
    ClientModule::PreLoad(std::move(done));
}

int32_t LocalizationManager::Language() const {
    if (Client::Inst && Client::Inst->Config) {
        const int32_t fixed = Client::Inst->Config->FixedLanguage();
        if (fixed != Unknown) return fixed;
    }
    return DeviceLanguage();
}

std::string LocalizationManager::Localize(std::string_view key) const {
    auto found = texts_.find(key);
    if (found == texts_.end()) return std::string(key);
    const LocalizationData& row = found->second;
    const std::string* text = &row.EN;
    switch (Language()) {
        case Chinese:
        case ChineseSimplified: text = &row.ZH; break;
        case ChineseTraditional: text = &row.ZHT; break;
        case Japanese: text = &row.JP; break;
        case Korean: text = &row.KR; break;
        default: break;
    }
    // An empty cell falls back to the key, which is the English text.
    return text->empty() ? std::string(key) : *text;
}

int32_t LocalizationManager::DeviceLanguage() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides alone: LC_ALL=fr_FR gives Unknown
        // even when LANG is ja_JP.
        if (value != nullptr && *value != '\0') return LanguageOfLocale(value);
    }
    return Unknown;
}

int32_t LocalizationManager::LanguageOfLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], also with "-" between the parts.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return English;
    const size_t split = locale.find_first_of("_-");
    const std::string language = LowerCase(locale.substr(0, split));
    // "zh-Hant-HK" leaves "_hant_hk_" here; a bare "zh" leaves "_", in which no part can match.
    std::string rest = "_";
    if (split != std::string_view::npos) {
        for (char c : locale.substr(split + 1)) rest += c == '-' ? '_' : Lower(c);
        rest += '_';
    }
    if (language == "en") return English;
    if (language == "ja") return Japanese;
    if (language == "ko") return Korean;
    if (language == "zh") {
        // The script is tested before the territory, so "zh_Hant_CN" is traditional although "cn"
        // alone would mean simplified.
        if (HasPart(rest, "hant")) return ChineseTraditional;
        if (HasPart(rest, "hans")) return ChineseSimplified;
        if (HasPart(rest, "tw") || HasPart(rest, "hk") || HasPart(rest, "mo")) return ChineseTraditional;
        if (HasPart(rest, "cn") || HasPart(rest, "sg")) return ChineseSimplified;
        return Chinese;
    }
    return Unknown;
}
