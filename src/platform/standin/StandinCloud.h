#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class JObject;

// The stand-in's cloud: one file and one metadata file per file key in a local folder. A key
// becomes a file name with every character outside [A-Za-z0-9_-] written as %XX, so no key can
// name anything outside the folder.
class StandinCloud {
public:
    explicit StandinCloud(std::filesystem::path folder);

    // Copies the local file in under the key, with the metadata; false when it cannot be read
    // or written.
    bool Upload(std::string_view key, const std::filesystem::path& localFile, std::string_view metadata);
    // "file://" and the absolute path of the key's file; empty when there is none.
    std::string Url(std::string_view key) const;
    // Null when the key has no file.
    std::shared_ptr<JObject> Metadata(std::string_view key) const;
    // True when nothing is left under the key.
    bool Delete(std::string_view key);

    static std::string FileName(std::string_view key);
    std::filesystem::path PathOf(std::string_view key) const { return folder_ / FileName(key); }
    const std::filesystem::path& Folder() const { return folder_; }

    // The local path a stand-in address stands for; none for an address of any other kind.
    static std::optional<std::filesystem::path> PathOfUrl(std::string_view url);

private:
    std::filesystem::path folder_;
};
