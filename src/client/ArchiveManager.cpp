#include "client/ArchiveManager.h"

#include <system_error>
#include <utility>

#include "client/Client.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "foundation/security/AESUtil.h"

namespace fs = std::filesystem;

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool IsFolderChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// A copy in the data folder, or in the user's folder below it; empty without a data folder or
// for a user folder that is no safe name.
fs::path CopyPath(const fs::path& folder, std::string_view userFolder, std::string_view name) {
    if (folder.empty() || (!userFolder.empty() && !ArchiveManager::IsValidUserFolder(userFolder))) return {};
    return userFolder.empty() ? folder / name : folder / userFolder / name;
}

}  // namespace

ArchiveManager::ArchiveManager() : ClientModule("ArchiveManager") {}

ArchiveManager::~ArchiveManager() {
    backupTimer_.Cancel();
    downloadTimer_.Cancel();
}

bool ArchiveManager::IsValidUserFolder(std::string_view userId) {
    if (userId.empty() || userId.size() > MaxUserFolderLength) return false;
    for (char c : userId)
        if (!IsFolderChar(c)) return false;
    return true;
}

bool ArchiveManager::SetUserFolder(std::string_view userId) {
    if (!userId.empty() && !IsValidUserFolder(userId)) {
        // The id came from outside; it is not echoed, it may hold anything.
        Client::LogError("[ArchiveManager] A user id of " + std::to_string(userId.size()) +
                         " characters is no folder name; the signed-out files are used");
        userFolder_.clear();
        return false;
    }
    userFolder_ = std::string(userId);
    return true;
}

fs::path ArchiveManager::DataFolder() const { return Client::Inst ? Client::Inst->DataFolder() : fs::path(); }

fs::path ArchiveManager::MainPathFor(std::string_view userFolder) const {
    return CopyPath(DataFolder(), userFolder, MainName);
}

fs::path ArchiveManager::BackupPathFor(std::string_view userFolder) const {
    return CopyPath(DataFolder(), userFolder, BackupName);
}

std::string ArchiveManager::FileKey() const {
    return userFolder_.empty() ? std::string(MainName) : userFolder_ + "/" + std::string(MainName);
}

void ArchiveManager::DropUserFolderIfMissing() {
    if (userFolder_.empty()) return;
    std::error_code ec;
    const fs::path main = MainPath();
    if (!main.empty() && fs::exists(main, ec)) return;
    Client::Log("[ArchiveManager] No saved state for the signed-in user; signed out");
    userFolder_.clear();
    userFolderDropped_.Emit();
}

ArchiveManager::Copy ArchiveManager::ReadCopy(const fs::path& path) {
    Copy copy;
    std::optional<std::string> text = Engine::AtomicFile::ReadAllText(path);
    if (!text) {
        std::error_code ec;
        copy.state = fs::exists(path, ec) ? CopyState::Unreadable : CopyState::Missing;
        return copy;
    }
    const std::string_view stored = Trimmed(*text);
    if (stored.empty()) {
        copy.state = CopyState::Empty;
        return copy;
    }
    // Base64 has no braces, so a brace at either end can only be a plain JSON file.
    std::optional<std::string> plain;
    if (stored.front() == '{' || stored.back() == '}')
        plain = std::string(stored);
    else
        plain = AESUtil::DefaultDecrypt(stored);
    if (!plain || !JObject::OptParse(*plain, nullptr)) {
        copy.state = CopyState::Unreadable;
        return copy;
    }
    copy.state = CopyState::Text;
    copy.text = std::move(*plain);
    return copy;
}

bool ArchiveManager::HasContent(const fs::path& path) const {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec) && fs::file_size(path, ec) > 0 && !ec;
}

std::string ArchiveManager::Read(bool backup) {
    DropUserFolderIfMissing();
    const fs::path path = backup ? BackupPath() : MainPath();
    if (path.empty()) return "{}";
    // Reads come before the writes of a run: whatever temporary file is there, a kill left. The
    // backup's go too, though it is read only when the main copy fails.
    Engine::AtomicFile::RemoveTemporaries(MainPath());
    Engine::AtomicFile::RemoveTemporaries(BackupPath());
    Copy copy = ReadCopy(path);
    switch (copy.state) {
        case CopyState::Text:
            lastRead_ = path;
            return std::move(copy.text);
        case CopyState::Unreadable:
            MarkUnreadable(path);
            return {};
        case CopyState::Missing:
        case CopyState::Empty:
            break;
    }
    // A torn or lost main copy must not hide a backup that holds the player's state.
    if (!backup && HasContent(BackupPath())) {
        Client::Log("[ArchiveManager] The main copy is missing or empty; the backup is read");
        return {};
    }
    return "{}";
}

void ArchiveManager::MarkUnreadable(const fs::path& path) {
    Client::LogError("[ArchiveManager] Unreadable copy: " + path.string());
    keepAside_.insert(path);
}

void ArchiveManager::KeepReadCopyAside(const std::string& module) {
    if (lastRead_.empty() || !keepAside_.insert(lastRead_).second) return;
    Client::LogError("[ArchiveManager] " + module + " refused part of " + lastRead_.string() +
                     "; it is kept aside before it is saved over");
}

std::vector<fs::path> ArchiveManager::AsideCopies(const fs::path& path) {
    return Engine::AtomicFile::KeptCopies(path, AsideSuffix, MaxAsideCopies);
}

void ArchiveManager::KeepAside(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    // A copy, not a rename: should the write after it fail, the copy still stands where it was.
    const fs::path aside = Engine::AtomicFile::KeepCopy(path, AsideSuffix, MaxAsideCopies);
    if (!aside.empty()) Client::Log("[ArchiveManager] Copy kept as " + aside.string());
}

bool ArchiveManager::WriteCopy(const fs::path& path, const std::string& stored) {
    if (keepAside_.erase(path) > 0) KeepAside(path);
    if (Engine::AtomicFile::WriteAllText(path, stored)) return true;
    Client::LogError("[ArchiveManager] Not saved: " + path.string() + " keeps its old content");
    return false;
}

void ArchiveManager::CancelBackup() {
    backupTimer_.Cancel();
    backupTimer_ = Engine::TimerHandle();
    pendingBackup_.reset();
}

void ArchiveManager::FlushBackup() {
    if (!pendingBackup_) return;
    PendingBackup backup = std::move(*pendingBackup_);
    CancelBackup();
    WriteCopy(backup.path, backup.stored);
}

void ArchiveManager::BeginDownload() {
    downloading_ = true;
    ++downloadSession_;
    downloadTimer_.Cancel();
    if (Client::Inst == nullptr) return;
    downloadTimer_ = Client::Inst->GetWorld().Timers().After(
        DownloadTimeout, Engine::Owner(*Client::Inst),
        [this] {
            Client::LogError("[ArchiveManager] The cloud download did not end in time; saving goes on");
            ++downloadSession_;
            EndDownload();
        },
        Engine::ClockKind::Unscaled);
}

void ArchiveManager::EndDownload() {
    downloading_ = false;
    downloadTimer_.Cancel();
    downloadTimer_ = Engine::TimerHandle();
    if (!refused_ || deleted_) return;
    RefusedSave last = std::move(*refused_);
    refused_.reset();
    Write(last.text, false, last.mainPath, last.backupPath);
}

void ArchiveManager::Save(const std::string& text, bool isDownload) {
    if (deleted_) return;
    if (downloading_ && !isDownload) {
        // Held back so the cloud copy cannot be overwritten before it lands, but not lost.
        refused_ = RefusedSave{text, MainPath(), BackupPath()};
        return;
    }
    if (isDownload) refused_.reset();
    // Both paths are fixed now: a sign-in or sign-out before the backup is due must not file
    // this player's document as another's backup.
    Write(text, isDownload, MainPath(), BackupPath());
}

void ArchiveManager::Write(const std::string& text, bool isDownload, const fs::path& mainPath,
                           const fs::path& backupPath) {
    if (text.empty()) {
        Client::LogError("[ArchiveManager] An empty document is not saved");
        return;
    }
    if (mainPath.empty()) {
        Client::LogError("[ArchiveManager] No data folder: the saved state is not written");
        return;
    }
    std::string stored;
    if (isDownload) {
        stored = text;
    } else {
        std::optional<std::string> cipher = AESUtil::DefaultEncrypt(text);
        if (!cipher || cipher->empty()) {
            Client::LogError("[ArchiveManager] Encryption failed: the saved copies stay as they were");
            return;
        }
        stored = std::move(*cipher);
    }
    if (!WriteCopy(mainPath, stored)) return;
    CancelBackup();
    pendingBackup_ = PendingBackup{backupPath, std::move(stored)};
    // Without a backup a damaged main copy would lose everything: the first one is not put off.
    if (Client::Inst == nullptr || !HasContent(backupPath)) {
        FlushBackup();
        return;
    }
    backupTimer_ = Client::Inst->GetWorld().Timers().After(
        BackupDelay, Engine::Owner(*Client::Inst), [this] { FlushBackup(); }, Engine::ClockKind::Unscaled);
}
