#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

class JObject;

namespace Engine {

// The engine's plain key-value settings (audio volumes, and the entries of the encrypted
// settings): typed values with defaults, kept in memory and written as one JSON file in the
// data folder by Save, through AtomicFile. A value read back as another type than it was stored
// with gives the default. Numbers are written with "." and no grouping in every locale.
// Main thread only.
class StoredSettings {
public:
    static constexpr std::string_view FileName = "StoredSettings.json";
    static constexpr std::string_view AsideSuffix = ".unreadable";
    static constexpr int MaxAsideCopies = 5;

    // Reads folder/StoredSettings.json when it exists; a file that does not parse is logged, the
    // store starts empty and the file is kept aside (as "<file>.unreadable.<n>") before the first
    // save over it. An empty folder gives a store that lives in memory only.
    explicit StoredSettings(std::filesystem::path folder);
    ~StoredSettings();
    StoredSettings(const StoredSettings&) = delete;
    StoredSettings& operator=(const StoredSettings&) = delete;

    // The engine's shared store, kept in the given data folder. Before Setup the shared store
    // lives in memory only and Save fails with a warning.
    static void Setup(const std::filesystem::path& folder);
    static StoredSettings& Shared();

    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string def = {}) const;
    bool GetBool(std::string_view key, bool def = false) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void SetBool(std::string_view key, bool value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed since the last save. False, with the failure
    // logged, when the file could not be written; the old file then stays as it was.
    bool Save();

    const std::filesystem::path& FilePath() const { return file_; }

private:
    std::filesystem::path file_;
    std::shared_ptr<JObject> values_;
    bool dirty_ = false;
    bool warnedNoFolder_ = false;
    bool keepAside_ = false;
};

}  // namespace Engine
