#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/ClientModule.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Signal.h"

// Keeps the saved-state document between runs: a main copy written on every save and a backup
// copy written 5 seconds (unscaled) after the last save of a burst, at once when there is no
// backup yet, and when the game pauses or quits, so that it is at most one session old. Both
// are default-key cipher text in the client's data folder, or in the signed-in user's folder.
//
// Reading: a missing or empty main copy reads as "{}" on a first run, but as no text when a
// backup is there, so that the client takes the backup instead; a hand-written plain JSON file
// is read as it stands. A copy that does not read as a JSON object gives no text; it, and a copy
// that a module refused part of, is kept aside before anything is written over it, in
// "<file>.unreadable.1" to ".<MaxAsideCopies>", the newest last.
class ArchiveManager : public ClientModule {
public:
    static constexpr std::string_view MainName = "AllModInfo";
    static constexpr std::string_view BackupName = "AllModInfo_BackUp";
    static constexpr std::string_view AsideSuffix = ".unreadable";
    static constexpr int MaxAsideCopies = 5;
    static constexpr double BackupDelay = 5.0;
    static constexpr size_t MaxUserFolderLength = 128;

    ArchiveManager();
    ~ArchiveManager() override;

    // The signed-in user's folder; empty when signed out. Only [A-Za-z0-9_-], 1 to 128
    // characters: anything else is refused (logged, false) and the signed-out files apply.
    bool SetUserFolder(std::string_view userId);
    const std::string& UserFolder() const { return userFolder_; }
    static bool IsValidUserFolder(std::string_view userId);
    // A read found no main copy for the signed-in user and went on with the signed-out files;
    // whoever keeps the sign-in signs out.
    Engine::Signal<>& UserFolderDropped() { return userFolderDropped_; }

    // The client's data folder; empty when there is none (nothing is read or written then).
    std::filesystem::path DataFolder() const;
    // The copies for the present user folder, and for a given one ("" for signed out).
    std::filesystem::path MainPath() const { return MainPathFor(userFolder_); }
    std::filesystem::path BackupPath() const { return BackupPathFor(userFolder_); }
    std::filesystem::path MainPathFor(std::string_view userFolder) const;
    std::filesystem::path BackupPathFor(std::string_view userFolder) const;
    // The main copy's name relative to the data folder: "AllModInfo" or "<user>/AllModInfo".
    std::string FileKey() const;

    // The main copy (backup false) or the backup copy as JSON text: see above.
    virtual std::string Read(bool backup);
    // Writes text as the main copy and schedules the backup copy with the same text. isDownload
    // means text is already in stored form (a copy fetched from the cloud) and goes unchanged.
    virtual void Save(const std::string& text, bool isDownload);

    // A module refused part of the copy last read: it is kept aside before the first save over it.
    void KeepReadCopyAside(const std::string& module);
    // The kept copies of a copy, oldest first.
    static std::vector<std::filesystem::path> AsideCopies(const std::filesystem::path& path);

    bool BackupPending() const { return pendingBackup_.has_value(); }
    // Drops the waiting backup write without running it.
    void CancelBackup();
    // Runs the waiting backup write now.
    void FlushBackup();

    // The cloud copy's guards. While a download is pending, ordinary saves are refused; the last
    // refused one is kept with the files it was meant for and written there when the download
    // ends without a downloaded copy, or when the wait times out. A downloaded copy replaces it.
    static constexpr double DownloadTimeout = 30.0;
    void BeginDownload();
    void EndDownload();
    bool IsDownloading() const { return downloading_; }
    // A new number with every download begun and every time-out, so that a cloud answer that
    // comes after its download has ended can tell it is too late.
    uint64_t DownloadSession() const { return downloadSession_; }
    // The archive was deleted: every later save is refused.
    void MarkDeleted() { deleted_ = true; }
    bool IsDeleted() const { return deleted_; }

private:
    enum class CopyState { Missing, Empty, Unreadable, Text };
    struct Copy {
        CopyState state = CopyState::Missing;
        std::string text;
    };

    Copy ReadCopy(const std::filesystem::path& path);
    bool HasContent(const std::filesystem::path& path) const;
    bool WriteCopy(const std::filesystem::path& path, const std::string& stored);
    void MarkUnreadable(const std::filesystem::path& path);
    void KeepAside(const std::filesystem::path& path);
    void DropUserFolderIfMissing();
    void Write(const std::string& text, bool isDownload, const std::filesystem::path& mainPath,
               const std::filesystem::path& backupPath);

    struct PendingBackup {
        std::filesystem::path path;
        std::string stored;
    };

    struct RefusedSave {
        std::string text;
        std::filesystem::path mainPath;
        std::filesystem::path backupPath;
    };

    std::string userFolder_;
    Engine::TimerHandle backupTimer_;
    std::optional<PendingBackup> pendingBackup_;
    // Copies found unreadable or refused this run, kept aside before their first overwrite.
    std::set<std::filesystem::path> keepAside_;
    std::filesystem::path lastRead_;
    Engine::Signal<> userFolderDropped_;
    bool deleted_ = false;
    bool downloading_ = false;
    uint64_t downloadSession_ = 0;
    Engine::TimerHandle downloadTimer_;
    std::optional<RefusedSave> refused_;
};
