#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "client/ClientModule.h"
#include "client/LocalizationData.h"

class DataBase;

// Translates the English texts of the game for the player's language (first module, so every
// later step has translated texts). The English text is the key; a key with no row, or whose
// language cell is empty, is shown as it stands.
//
// The language is the configuration's "FixedLanguage" unless that is Unknown, else the device's,
// looked at on every lookup.
class LocalizationManager : public ClientModule {
public:
    // The system-language numbers the texts are chosen by; any other picks English.
    static constexpr int32_t Chinese = 6;
    static constexpr int32_t English = 10;
    static constexpr int32_t Japanese = 22;
    static constexpr int32_t Korean = 23;
    static constexpr int32_t ChineseSimplified = 40;
    static constexpr int32_t ChineseTraditional = 41;
    static constexpr int32_t Unknown = 43;

    LocalizationManager();

    // Where the texts are read from; the client's tables when none is given.
    void SetDataBase(DataBase* dataBase) { dataBase_ = dataBase; }

    // Reads the text table; a second row with the same English text is logged and dropped.
    void PreLoad(Done done) override;

    virtual std::string Localize(std::string_view key) const;
    // The language the next lookup uses.
    int32_t Language() const;
    size_t TextCount() const { return texts_.size(); }

    // From the locale of the environment: LC_ALL, else LC_MESSAGES, else LANG.
    static int32_t DeviceLanguage();
    // "ja_JP.UTF-8" → Japanese, "zh_TW" → ChineseTraditional, "zh" → Chinese, "C" → English;
    // a language the game has no texts for, or no locale, → Unknown.
    static int32_t LanguageOfLocale(std::string_view locale);

private:
    DataBase* dataBase_ = nullptr;
    std::map<std::string, LocalizationData, std::less<>> texts_;
};
