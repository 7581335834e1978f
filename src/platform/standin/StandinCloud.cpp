/*
 * Keeps uploaded files as plain copies in a local folder, each with a JSON metadata file beside
 * it. Every access by key goes through PathOf, so the escaping in FileName alone decides where a
 * key lies. Url turns that path into an address and PathOfUrl turns it back; neither escapes nor
 * decodes, so the two must change together.
 */
#include "platform/standin/StandinCloud.h"

#include <system_error>
#include <utility>

#include "engine/core/AtomicFile.h"
#include "json/JObject.h"

namespace {

constexpr std::string_view FileScheme = "file://";

bool IsPlain(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// The metadata lies beside the copy it describes.
std::filesystem::path MetaPathOf(std::filesystem::path copy) { return copy += ".meta"; }

}  // namespace

StandinCloud::StandinCloud(std::filesystem::path folder) : folder_(std::move(folder)) {}

// The key "a/b" becomes "a%2Fb". The percent sign is itself escaped, as %25, so two different keys
// do not share a name.
std::string StandinCloud::FileName(std::string_view key) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    for (char c : key) {
        if (IsPlain(c)) {
            name += c;
        } else {
            // A plain char may be negative, and shifting it would index outside Hex.
            const auto byte = static_cast<unsigned char>(c);
            name += '%';
            name += Hex[byte >> 4];
            name += Hex[byte & 15];
        }
    }
    // An empty name would make PathOf yield the folder itself. No other key gives a lone "%",
    // since an escape has two digits after it.
    return name.empty() ? "%" : name;
}

bool StandinCloud::Upload(std::string_view key, const std::filesystem::path& localFile, std::string_view metadata) {
    // Read in full before anything is written, so an unreadable source leaves an earlier copy
    // untouched.
    auto body = Engine::AtomicFile::ReadAllText(localFile);
    if (!body) return false;
    auto meta = JObject::OptParse(metadata);
    const auto path = PathOf(key);
    return Engine::AtomicFile::WriteAllText(path, *body) &&
           Engine::AtomicFile::WriteAllText(MetaPathOf(path), meta->ToString());
}

std::string StandinCloud::Url(std::string_view key) const {
    const auto path = PathOf(key);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    return std::string(FileScheme) + std::filesystem::absolute(path, ec).string();
}

std::shared_ptr<JObject> StandinCloud::Metadata(std::string_view key) const {
    const auto path = PathOf(key);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return nullptr;
    auto text = Engine::AtomicFile::ReadAllText(MetaPathOf(path));
    // A copy without a metadata file gives an empty object; null is kept for a key without a copy.
    return text ? JObject::OptParse(*text) : JObject::New();
}

bool StandinCloud::Delete(std::string_view key) {
    const auto path = PathOf(key);
    std::error_code ec;
    std::filesystem::remove(path, ec);
    std::filesystem::remove(MetaPathOf(path), ec);
    // Judged by what remains, not by what was removed, so deleting a key that has no file also
    // succeeds.
    return !std::filesystem::exists(path, ec);
}

std::optional<std::filesystem::path> StandinCloud::PathOfUrl(std::string_view url) {
    if (!url.starts_with(FileScheme)) return std::nullopt;
    return std::filesystem::path(std::string(url.substr(FileScheme.size())));
}
