#pragma once

#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

class JToken;

namespace Engine {

// Packaged resources looked up by extension-less path ("Client/Config", "Audio/Card_Touch")
// under one root folder. Text is built in; other kinds (sprites, audio, layouts, ...) come from
// loaders that later layers register by kind name. Loaded assets are kept until ClearCache.
//
// A path must be relative, with no "." or ".." steps and no backslashes: data rows name assets,
// and a path must never reach outside the root. A bad or missing path loads nothing; Load logs
// "Not exist <kind>: <path>", TryLoad stays silent for callers that try elsewhere first.
class AssetStore {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file)>;

    AssetStore();

    const std::filesystem::path& RootFolder() const { return root_; }
    // Forgets what was loaded from the old root.
    void SetRootFolder(std::filesystem::path root);

    // The file's whole text: the path with the first of .txt, .json, .bytes, .csv, .xml or no
    // extension that exists.
    std::optional<std::string> LoadText(std::string_view path);
    std::optional<std::string> TryLoadText(std::string_view path);
    // The text parsed as a JSON object or array: a fresh tree at each call, for the caller to
    // keep or change. Text that does not parse is logged and gives null, as does a missing path.
    std::shared_ptr<JToken> LoadJson(std::string_view path);

    // A loader for `kind` tries the extensions in order (an empty one for the bare path) and
    // loads the first file that exists; a null result counts as missing.
    template <class T>
    void RegisterLoader(std::string kind, std::vector<std::string> extensions, Loader<T> loader) {
        LoaderEntry e;
        e.type = std::type_index(typeid(T));
        e.extensions = std::move(extensions);
        e.load = [loader = std::move(loader)](const std::filesystem::path& file) -> std::any {
            std::shared_ptr<T> asset = loader(file);
            if (!asset) return {};
            return asset;
        };
        loaders_[std::move(kind)] = std::move(e);
    }
    bool HasLoader(std::string_view kind) const { return loaders_.find(std::string(kind)) != loaders_.end(); }

    // An asset made in code (or by a test) answers for a path as if it had been loaded.
    template <class T>
    void Put(std::string_view kind, std::string_view path, std::shared_ptr<T> asset) {
        cache_[Key(kind, path)] = std::any(std::move(asset));
    }

    template <class T>
    std::shared_ptr<T> Load(std::string_view kind, std::string_view path) {
        auto a = Find<T>(kind, path);
        if (!a) ReportMissing(kind, path);
        return a;
    }
    template <class T>
    std::shared_ptr<T> TryLoad(std::string_view kind, std::string_view path) {
        return Find<T>(kind, path);
    }

    // The file a path names for a kind ("text" for texts), when there is one.
    std::optional<std::filesystem::path> Resolve(std::string_view kind, std::string_view path) const;
    static bool IsSafePath(std::string_view path);

    void ClearCache() { cache_.clear(); }

private:
    struct LoaderEntry {
        std::type_index type = std::type_index(typeid(void));
        std::vector<std::string> extensions;
        std::function<std::any(const std::filesystem::path&)> load;
    };

    static std::string Key(std::string_view kind, std::string_view path);
    std::optional<std::filesystem::path> ResolveWith(std::string_view path,
                                                     const std::vector<std::string>& extensions) const;
    void ReportMissing(std::string_view kind, std::string_view path) const;
    std::any* FindAny(std::string_view kind, std::string_view path, std::type_index type);

    template <class T>
    std::shared_ptr<T> Find(std::string_view kind, std::string_view path) {
        std::any* a = FindAny(kind, path, std::type_index(typeid(T)));
        if (!a) return nullptr;
        if (auto* p = std::any_cast<std::shared_ptr<T>>(a)) return *p;
        WrongType(kind, path);
        return nullptr;
    }
    void WrongType(std::string_view kind, std::string_view path) const;

    std::filesystem::path root_;
    std::map<std::string, LoaderEntry, std::less<>> loaders_;
    std::map<std::string, std::any, std::less<>> cache_;
    std::vector<std::string> textExtensions_;
};

}  // namespace Engine
