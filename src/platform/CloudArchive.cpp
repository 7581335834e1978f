/*
 * Moves the save file between the device and the SDK's cloud storage through chains of
 * asynchronous calls. Download asks for an address, fetches the body, tests it with SoundCopy,
 * saves it and reloads the game's state; Compare reads the cloud label and hands over to Upload or
 * Download. What the chains share is the archive's download session: its number is taken at the
 * start and tested again when an answer to Download or Compare arrives. The four operations begin
 * with SignedIn, which also proves that the archive, login and SDK objects exist.
 */
#include "platform/CloudArchive.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "client/GameUtil.h"
#include "engine/core/World.h"
#include "json/JObject.h"
#include "foundation/security/AESUtil.h"
#include "platform/ICloudFetch.h"
#include "platform/ITipView.h"
#include "platform/LoginManager.h"
#include "platform/ZUVManager.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Https = "https://";
constexpr std::string_view File = "file://";

ArchiveManager* Archive() { return Client::Inst != nullptr ? Client::Inst->Archive : nullptr; }
LoginManager* Login() { return Client::Inst != nullptr ? Client::Inst->Login : nullptr; }
ZUVManager* Sdk() { return Client::Inst != nullptr ? Client::Inst->ZUV : nullptr; }

bool SignedIn() {
    // Callers dereference Archive() and Sdk() without a test of their own once this has returned
    // true.
    LoginManager* login = Login();
    return login != nullptr && login->IsLoggedIn() && Archive() != nullptr && Sdk() != nullptr;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    // The result is a view into the argument, so it must not outlive the text it was cut from.
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// A cloud answer belongs to the download that asked for it; one that comes after that download
// has ended (or another has begun) is dropped.
bool StillDownloading(uint64_t session) {
    ArchiveManager* archive = Archive();
    // The number matters as well as the flag: an answer for session 4 that arrives while session 5
    // is running would otherwise be taken for the newer download.
    if (archive != nullptr && archive->IsDownloading() && archive->DownloadSession() == session) return true;
    Client::Log("[ArchiveManager] A cloud answer came after its download had ended; dropped");
    return false;
}

// The rest of a download once it has ended, whichever way.
void FinishDownload(bool showWait, const std::function<void()>& onDone) {
    if (showWait) ITipView::Current().HideWait(0, nullptr);
    // The download ends before the reload, so that the pending state is already gone while the
    // modules read their saved state again.
    if (ArchiveManager* archive = Archive()) archive->EndDownload();
    if (Client::Inst != nullptr)
        Client::Inst->ReloadInfo([onDone] {
            if (onDone) onDone();
        });
}

}  // namespace

bool CloudArchive::AcceptsUrl(std::string_view url, bool allowFile) {
    if (url.starts_with(Https)) return url.size() > Https.size();
    return allowFile && url.starts_with(File) && url.size() > File.size();
}

std::optional<std::string> CloudArchive::SoundCopy(int status, std::string_view body) {
    if (status != 200) return std::nullopt;
    const std::string_view stored = Trimmed(body);
    if (stored.empty()) return std::nullopt;
    std::optional<std::string> plain;
    // One brace is enough to treat the body as plain text. A plain copy cut off after {"a":1 still
    // starts with a brace, goes to the parser and is refused there instead of being decrypted.
    if (stored.front() == '{' || stored.back() == '}')
        plain = std::string(stored);
    else
        plain = AESUtil::DefaultDecrypt(stored);
    if (!plain || !JObject::OptParse(*plain, nullptr)) return std::nullopt;
    // The trimmed body goes back in the form it was received in: cipher text stays cipher text,
    // and the decrypted text serves the check alone.
    return std::string(stored);
}

void CloudArchive::DownloadFailed(const char* why) {
    Client::LogError(std::string("[ArchiveManager] Cloud download failed: ") + why + "; signed out");
    if (LoginManager* login = Login()) login->SetUserId("");
}

void CloudArchive::Download(bool showWait, std::function<void()> onDone) {
    if (!SignedIn()) {
        Client::Log("[ArchiveManager] Cloud download needs a signed-in player");
        return;
    }
    if (showWait) ITipView::Current().ShowWait(GameUtil::Localize("Loading") + "...");
    ArchiveManager& archive = *Archive();
    archive.CancelBackup();
    // Compare has already begun a session when it calls this method; that one is continued rather
    // than replaced, and its number stays valid.
    if (!archive.IsDownloading()) archive.BeginDownload();
    const uint64_t session = archive.DownloadSession();
    Sdk()->GetCloudFileUrl(archive.FileKey(), [this, showWait, onDone, session](const std::shared_ptr<JObject>& answer) {
        if (!StillDownloading(session)) return;
        const std::string url = answer ? answer->OptString("Url", "") : std::string();
        ICloudFetch* fetch = ICloudFetch::Installed();
        if (url.empty()) {
            DownloadFailed("no cloud copy");
        } else if (fetch == nullptr) {
            DownloadFailed("no way to fetch it");
        } else if (!AcceptsUrl(url, fetch->AllowsFileUrls())) {
            DownloadFailed("its address is not a secure one");
        } else {
            fetch->Get(url, [this, showWait, onDone, session](int status, std::string body) {
                if (!StillDownloading(session)) return;
                if (auto copy = SoundCopy(status, body)) {
                    // StillDownloading has just returned true, which includes that the archive
                    // exists.
                    Archive()->Save(*copy, true);
                    Client::Log("[ArchiveManager] Cloud copy downloaded");
                } else {
                    DownloadFailed(status == 200 ? "the copy does not read" : "the fetch failed");
                }
                FinishDownload(showWait, onDone);
            });
            // The fetch now owns the rest of the download and its callback finishes it. The
            // failure branches above fall through to FinishDownload instead.
            return;
        }
        FinishDownload(showWait, onDone);
    });
}

void CloudArchive::Upload(bool signedOutFile, Done onDone) {
    if (!SignedIn()) {
        if (onDone) onDone(false);
        return;
    }
    ArchiveManager& archive = *Archive();
    const fs::path path = signedOutFile ? archive.MainPathFor("") : archive.MainPath();
    auto metadata = JObject::New();
    // Compare reads this label back from the metadata, so both places must use the same member
    // name.
    metadata->Set("Level", ProgressNumber());
    Sdk()->UploadCloudFile(archive.FileKey(), path.string(), metadata,
                           [onDone](const std::shared_ptr<JObject>& answer) {
                               if (onDone) onDone(answer != nullptr && answer->OptBool("Status", false));
                           });
    Client::Inst->SaveAllInfo();
}

void CloudArchive::Compare() {
    if (!SignedIn()) {
        Client::Log("[ArchiveManager] Cloud compare needs a signed-in player");
        return;
    }
    ArchiveManager& archive = *Archive();
    archive.BeginDownload();
    const uint64_t session = archive.DownloadSession();
    Sdk()->GetCloudFileMetadata(archive.FileKey(), [this, session](const std::shared_ptr<JObject>& answer) {
        if (!StillDownloading(session)) return;
        ArchiveManager* a = Archive();
        // No metadata is taken as no cloud copy, and the signed-out file becomes the first one.
        if (!answer) {
            // The session is closed before Upload, since Upload also saves the game and saves are
            // held back while a download is pending.
            a->EndDownload();
            Upload(true, nullptr);
            return;
        }
        std::error_code ec;
        const fs::path main = a->MainPath();
        // On equal progress the local copy wins: 12 against 12 uploads, 11 against 12 downloads. A
        // missing label counts as 0, and a missing local file leads to the download whatever the
        // numbers say. The error_code overload keeps exists from throwing.
        if (!main.empty() && fs::exists(main, ec) && ProgressNumber() >= answer->OptInt("Level", 0)) {
            a->EndDownload();
            Upload(false, nullptr);
            return;
        }
        // The session stays open here, and Download goes on under it.
        Download(false);
    });
}

void CloudArchive::Delete() {
    if (!SignedIn()) {
        Client::Log("[ArchiveManager] Cloud delete needs a signed-in player");
        return;
    }
    Sdk()->DeleteCloudFile(Archive()->FileKey(), [this](const std::shared_ptr<JObject>& answer) {
        const bool ok = answer != nullptr && answer->OptBool("Status", false);
        ITipView::Current().ShowWait(GameUtil::Localize(ok ? "Delete Successful" : "Delete Failed"));
        ITipView::Current().HideWait(2, nullptr);
        // Local files are touched after the cloud has confirmed; a refusal leaves them as they
        // are.
        if (!ok) return;
        ArchiveManager* archive = Archive();
        LoginManager* login = Login();
        if (archive == nullptr || login == nullptr) return;
        const fs::path data = archive->DataFolder();
        const std::string& user = login->GetUserId();
        std::error_code ec;
        // The id was checked to be one plain folder name when it was stored, and is checked
        // again here: nothing outside the data folder may go.
        if (!data.empty() && LoginManager::IsValidUserId(user)) fs::remove_all(data / user, ec);
        fs::remove(archive->MainPathFor(""), ec);
        fs::remove(archive->BackupPathFor(""), ec);
        archive->CancelBackup();
        archive->MarkDeleted();
        Client::Log("[ArchiveManager] Cloud and local copies deleted; the game ends");
        EndGame();
    });
}

void CloudArchive::EndGame() {
    // A host that set its own quit takes over completely: neither the world's quit notice nor the
    // SDK's exit follows.
    if (quit_) {
        quit_();
        return;
    }
    // Every module takes its quit step as at any quit; the archive refuses their saves now, so
    // nothing is written over what was deleted. The SDK then closes the application.
    if (Client::Inst != nullptr) {
        Client::Inst->GetWorld().ApplicationQuit();
        // On the desktop nothing else would close the window.
        Client::Inst->GetWorld().RequestQuit();
    }
    if (ZUVManager* sdk = Sdk()) sdk->Exit();
}
