#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The cloud copy of the archive, kept by the SDK per signed-in player under the archive's file
// key: download, upload, compare and delete. No window starts them. The archive's own guards
// (saves held back while a download is pending, none after a delete) live in ArchiveManager;
// this class talks to the SDK and the fetch. Addresses are never logged.
class CloudArchive {
public:
    using Done = std::function<void(bool success)>;

    // The progress number a cloud copy is labelled with ({"Level": n}) and compared by; 0 until
    // the game's statistics provide one.
    void SetProgressNumber(std::function<int32_t()> provider) { progress_ = std::move(provider); }
    int32_t ProgressNumber() const { return progress_ ? progress_() : 0; }
    // What ends the game after the archive was deleted, for a host that can stop its loop;
    // unless set, the world's quit notice and then the SDK's exit.
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }

    // Signed in only: the cloud copy replaces the main file when it is a sound copy; otherwise
    // the player is signed out. Either way the saved state is then read again (onDone after).
    void Download(bool showWait, std::function<void()> onDone = {});
    // Signed in only (else onDone(false)): the main file, or the signed-out one, goes up with
    // its progress number; onDone gets the SDK's "Status".
    void Upload(bool signedOutFile, Done onDone);
    // Keeps whichever copy has made more progress: the local one goes up, or the cloud one
    // comes down.
    void Compare();
    // Removes the cloud copy; on success the local files go too and the game ends.
    void Delete();

    // "https://" addresses, and "file://" ones when the fetch serves them.
    static bool AcceptsUrl(std::string_view url, bool allowFile);
    // The body as stored, when it is a sound copy: status 200 and a JSON object, plain or as
    // default-key cipher text; none for anything else (an error page, a cut-off body).
    static std::optional<std::string> SoundCopy(int status, std::string_view body);

private:
    void DownloadFailed(const char* why);
    void EndGame();

    std::function<int32_t()> progress_;
    std::function<void()> quit_;
};
