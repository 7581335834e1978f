/*
 * Writes the text to a sibling file named with an added ".tmp" and renames it over the target only
 * once the write, flush and close have all succeeded.
 */
#include "tools/dealgen/tables/AtomicTextFile.h"

#include <cstdio>
#include <system_error>

namespace DealGen {

bool AtomicTextFile::Write(const std::filesystem::path& path, std::string_view text) {
    std::error_code error;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
    if (error) return false;
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
    // Closed even after a failed write, which releases the handle before the removal below.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace DealGen
