#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Whole-file reads and writes. A write goes to a temporary file in the same folder, is flushed
// to the disk, then renamed over the target, so a crash at any moment leaves either the old
// file or the new one, never a torn one. A failed write is logged, leaves the old file in
// place and returns false. Missing parent folders are created.
class AtomicFile {
public:
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);
    static bool WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

    // Empty when the file cannot be read; a missing file is not logged, other failures are.
    static std::optional<std::string> ReadAllText(const std::filesystem::path& path);
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::filesystem::path& path);

    // Removes the temporary files that killed writes of path left beside it ("<name>.tmp.<pid>.<n>"),
    // with one log line when there were any; the number removed. For the start of a run, before
    // anything writes path.
    static int RemoveTemporaries(const std::filesystem::path& path);

    // Keeps a copy of path beside it as "<name><suffix>.1" to "<name><suffix>.<maxCopies>", the
    // newest last: when all are taken the oldest goes and the others move down one. The copy's
    // path, or empty (logged) when path could not be copied.
    static std::filesystem::path KeepCopy(const std::filesystem::path& path, std::string_view suffix, int maxCopies);
    // The copies KeepCopy keeps, oldest first.
    static std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& path, std::string_view suffix,
                                                         int maxCopies);

    // For tests that stand in for a crash: called once the temporary file is complete and
    // before it replaces the target. Returning false stops the write there, as a kill would,
    // leaving the temporary file behind. An empty hook removes it.
    using BeforeRenameHook = std::function<bool(const std::filesystem::path& temporary,
                                                const std::filesystem::path& target)>;
    static void SetBeforeRenameHook(BeforeRenameHook hook);
};

}  // namespace Engine
