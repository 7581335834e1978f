/*
 * Turns a kind and an extension-less path into an asset, by way of one cache shared by texts and
 * loader kinds. A request looks in the cache first, then tries the kind's extensions under the
 * root, then reads or loads the file found. Failures are not cached, so asking again looks on disk
 * again. Cached values are type-erased, and the templates in the header cast them back to the type
 * asked for.
 */
#include "engine/core/AssetStore.h"

#include <system_error>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "json/JToken.h"

namespace Engine {

AssetStore::AssetStore() : root_("assets"), textExtensions_{".txt", ".json", ".bytes", ".csv", ".xml", ""} {}

void AssetStore::SetRootFolder(std::filesystem::path root) {
    root_ = std::move(root);
    cache_.clear();
}

bool AssetStore::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;
    size_t start = 0;
    // Walks the steps between slashes: "a/../b" yields "a", then "..", and is refused, while
    // "a//b" is refused for its empty middle step. The last step ends at path.size(), which puts
    // start one past it and ends the loop.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view step = path.substr(start, end - start);
        if (step.empty() || step == "." || step == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string AssetStore::Key(std::string_view kind, std::string_view path) {
    std::string k(kind);
    // The newline keeps the two parts apart: without it, kind "ab" with path "c" and kind "a" with
    // path "bc" would share an entry.
    k += '\n';
    k += path;
    return k;
}

std::optional<std::filesystem::path> AssetStore::ResolveWith(std::string_view path,
                                                             const std::vector<std::string>& extensions) const {
    if (!IsSafePath(path)) return std::nullopt;
    for (const auto& ext : extensions) {
        // The path library's / drops the left side when the right side is absolute, so the check
        // above has to come before this join.
        std::filesystem::path file = root_ / std::filesystem::path(std::string(path) + ext);
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetStore::Resolve(std::string_view kind, std::string_view path) const {
    if (kind == "text") return ResolveWith(path, textExtensions_);
    auto it = loaders_.find(std::string(kind));
    if (it == loaders_.end()) return std::nullopt;
    return ResolveWith(path, it->second.extensions);
}

void AssetStore::ReportMissing(std::string_view kind, std::string_view path) const {
    Log::Error("Not exist " + std::string(kind) + ": " + std::string(path));
}

void AssetStore::WrongType(std::string_view kind, std::string_view path) const {
    Log::Error("Asset " + std::string(path) + " is not of the type asked for as " + std::string(kind));
}

std::optional<std::string> AssetStore::TryLoadText(std::string_view path) {
    const std::string key = Key("text", path);
    // An entry that holds another type is passed over here, and replaced once a file has been
    // read.
    if (auto it = cache_.find(key); it != cache_.end())
        if (auto* s = std::any_cast<std::shared_ptr<const std::string>>(&it->second)) return **s;
    auto file = ResolveWith(path, textExtensions_);
    if (!file) return std::nullopt;
    auto text = AtomicFile::ReadAllText(*file);
    if (!text) return std::nullopt;
    auto shared = std::make_shared<const std::string>(std::move(*text));
    cache_[key] = shared;
    return *shared;
}

std::optional<std::string> AssetStore::LoadText(std::string_view path) {
    auto text = TryLoadText(path);
    if (!text) ReportMissing("text", path);
    return text;
}

std::shared_ptr<JToken> AssetStore::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return nullptr;
    try {
        auto token = JToken::Parse(*text);
        if (!token) Log::Error("Asset " + std::string(path) + " holds no JSON");
        return token;
    } catch (const std::exception& e) {
        Log::Error("Asset " + std::string(path) + " is not valid JSON: " + e.what());
        return nullptr;
    }
}

std::any* AssetStore::FindAny(std::string_view kind, std::string_view path, std::type_index type) {
    const std::string key = Key(kind, path);
    // A hit needs no loader, which lets assets given to Put answer for a kind that was never
    // registered. The type is not compared here; Find does that with its cast.
    if (auto it = cache_.find(key); it != cache_.end()) return &it->second;
    auto lit = loaders_.find(std::string(kind));
    if (lit == loaders_.end()) return nullptr;
    if (lit->second.type != type) {
        WrongType(kind, path);
        return nullptr;
    }
    auto file = ResolveWith(path, lit->second.extensions);
    if (!file) return nullptr;
    std::any loaded;
    try {
        loaded = lit->second.load(*file);
    } catch (const std::exception& e) {
        Log::Error("Loading " + std::string(kind) + " " + std::string(path) + " failed: " + e.what());
        return nullptr;
    }
    // A loader's null result arrives here as an empty any and is not stored.
    if (!loaded.has_value()) return nullptr;
    auto [it, inserted] = cache_.insert_or_assign(key, std::move(loaded));
    // Map entries stay where they are when others are added, so the pointer holds until this entry
    // is removed, as ClearCache and SetRootFolder do.
    return &it->second;
}

}  // namespace Engine
