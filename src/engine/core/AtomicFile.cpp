/*
 * Replaces whole files by way of a temporary one, reads files back, and keeps numbered copies.
 * Both public writers go through Write, whose order is what protects the target: fill the
 * temporary file, flush it, close it, rename it, then flush the folder. A failed write, flush,
 * close or rename unlinks the temporary file and logs the step. Calls share two things, the test
 * hook behind its mutex and an atomic counter that numbers the temporary names.
 */
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "engine/core/Log.h"

namespace Engine {

namespace {

std::mutex g_hookMutex;
AtomicFile::BeforeRenameHook g_hook;

// The error number is a parameter because callers close or unlink before reporting, and those
// calls may overwrite errno.
void Fail(const std::filesystem::path& path, std::string_view step, int error) {
    std::string line = "[AtomicFile] Write failed: ";
    line += path.string();
    line += " (";
    line += step;
    line += ": ";
    line += std::strerror(error);
    line += ")";
    Log::Error(line);
}

// One write call may take fewer bytes than asked, so the loop advances by what was taken. A call
// interrupted by a signal before it wrote anything (EINTR) is simply repeated. On false, errno
// still tells the cause.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry is on disk too.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already taken effect by now, so a folder that cannot be opened does not turn
    // the write into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Write(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::filesystem::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            Fail(path, "create folder", ec.value());
            return false;
        }
    }
    // A name of our own per write, so two writers never share a temporary file; O_EXCL steps
    // over a leftover of a run that was killed.
    static std::atomic<uint64_t> counter{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = path.string() + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try, with the next counter value. Any other
        // error leaves the loop with errno intact for the report below.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        Fail(path, "create temporary file", errno);
        return false;
    }
    auto abandon = [&](std::string_view step, int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        Fail(path, step, error);
        return false;
    };
    if (!WriteFully(fd, data, size)) return abandon("write", errno);
    // The contents must be on disk before the rename; otherwise a crash could leave the target's
    // name on a file with missing data.
    if (::fsync(fd) != 0) return abandon("flush", errno);
    // Not handled through abandon, which would close fd a second time; by then another thread may
    // have been given the same number.
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        Fail(path, "close", error);
        return false;
    }
    AtomicFile::BeforeRenameHook hook;
    {
        // The hook is copied under the lock and called outside it, so a hook may call
        // SetBeforeRenameHook without blocking on itself.
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook && !hook(std::filesystem::path(temporary), path)) return false;
    // A rename replaces the target in one step only within one file system, which is why the
    // temporary file sits beside the target.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        Fail(path, "rename", error);
        return false;
    }
    SyncFolder(folder);
    return true;
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<name>.tmp.<pid>.<n>", as Write names its temporary files.
bool IsTemporaryOf(std::string_view file, std::string_view name) {
    const std::string prefix = std::string(name) + ".tmp.";
    if (file.substr(0, prefix.size()) != prefix) return false;
    const std::string_view rest = file.substr(prefix.size());
    // For the name "save.json", the file "save.json.tmp.812.3" leaves "812.3", digits on both
    // sides of the first dot, and matches. "save.json.tmp.812.3.bak" leaves "3.bak" after that dot
    // and does not.
    const size_t dot = rest.find('.');
    return dot != std::string_view::npos && IsDigits(rest.substr(0, dot)) && IsDigits(rest.substr(dot + 1));
}

std::optional<std::vector<uint8_t>> Read(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            Log::Error("[AtomicFile] Read failed: " + path.string() + " (" + std::strerror(errno) + ")");
        }
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    uint8_t buffer[65536];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            Log::Error("[AtomicFile] Read failed: " + path.string() + " (" + std::strerror(error) + ")");
            return std::nullopt;
        }
        // Zero means the end of the file, so an empty file gives an empty vector rather than an
        // empty optional.
        if (n == 0) break;
        out.insert(out.end(), buffer, buffer + n);
    }
    ::close(fd);
    return out;
}

}  // namespace

bool AtomicFile::WriteAllText(const std::filesystem::path& path, std::string_view text) {
    return Write(path, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool AtomicFile::WriteAllBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    return Write(path, bytes.data(), bytes.size());
}

std::optional<std::string> AtomicFile::ReadAllText(const std::filesystem::path& path) {
    auto bytes = Read(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> AtomicFile::ReadAllBytes(const std::filesystem::path& path) {
    return Read(path);
}

int AtomicFile::RemoveTemporaries(const std::filesystem::path& path) {
    // A bare file name has an empty parent path, which cannot be opened as a folder; "." stands
    // for the current one.
    const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
    const std::string name = path.filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return 0;
    // Matches are gathered first and removed afterwards, because it is unspecified whether a
    // running directory iterator notices changes to its folder.
    std::vector<std::filesystem::path> stale;
    for (; it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (ec) break;
        if (IsTemporaryOf(it->path().filename().string(), name)) stale.push_back(it->path());
    }
    int removed = 0;
    for (const auto& file : stale)
        if (std::filesystem::remove(file, ec)) ++removed;
    if (removed > 0)
        Log::Info("[AtomicFile] Removed " + std::to_string(removed) + " temporary files that killed writes of " +
                  path.string() + " left");
    return removed;
}

std::vector<std::filesystem::path> AtomicFile::KeptCopies(const std::filesystem::path& path, std::string_view suffix,
                                                          int maxCopies) {
    std::vector<std::filesystem::path> copies;
    for (int n = 1; n <= maxCopies; ++n) {
        std::filesystem::path copy = path;
        copy += std::string(suffix) + "." + std::to_string(n);
        std::error_code ec;
        // Counting stops at the first gap: with copies .1 and .3 on disk, only .1 is returned.
        if (!std::filesystem::exists(copy, ec)) break;
        copies.push_back(copy);
    }
    return copies;
}

std::filesystem::path AtomicFile::KeepCopy(const std::filesystem::path& path, std::string_view suffix, int maxCopies) {
    std::vector<std::filesystem::path> copies = KeptCopies(path, suffix, maxCopies);
    std::error_code ec;
    // With maxCopies 3 and .1 to .3 present, .1 is removed, .2 becomes .1 and .3 becomes .2. Two
    // entries remain in the list, so the new copy is numbered .3. The moves must run upwards, as
    // each one fills the slot the step before it freed.
    if (!copies.empty() && copies.size() >= static_cast<size_t>(maxCopies)) {
        std::filesystem::remove(copies.front(), ec);
        for (size_t i = 1; i < copies.size(); ++i) std::filesystem::rename(copies[i], copies[i - 1], ec);
        copies.pop_back();
    }
    std::filesystem::path copy = path;
    copy += std::string(suffix) + "." + std::to_string(copies.size() + 1);
    if (!std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec)) {
        Log::Error("[AtomicFile] Could not keep a copy of " + path.string() + " as " + copy.string());
        return {};
    }
    return copy;
}

void AtomicFile::SetBeforeRenameHook(BeforeRenameHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

}  // namespace Engine
