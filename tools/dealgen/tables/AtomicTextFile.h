#pragma once

#include <filesystem>
#include <string_view>

namespace DealGen {

// Writes a whole file through a temporary file in the same folder that is flushed and then
// renamed over the old one, so a failed run never leaves a half-written table behind.
class AtomicTextFile {
public:
    // False (the old file untouched) when the folder cannot be made or the write fails.
    static bool Write(const std::filesystem::path& path, std::string_view text);
};

}  // namespace DealGen
