/*
 * Keeps the signed-in identity in memory and in the encrypted settings, and points the archive at
 * the folder of the current user id. The getters load from the settings on demand, while the
 * setters write memory and settings together. Every change of the user id passes through
 * SetUserId, which checks it and then moves the archive. SignIn and SignOut show the wait tip, ask
 * the SDK through ZUVManager and finish in one handler that closes the tip, updates the identity
 * on success and reports the outcome.
 */
#include "platform/LoginManager.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "client/ArchiveManager.h"
#include "client/Client.h"
#include "client/GameUtil.h"
#include "json/JObject.h"
#include "foundation/security/StoredSettingsAES.h"
#include "platform/ITipView.h"
#include "platform/ZUVManager.h"

namespace {

constexpr std::string_view UserIdKey = "UserID";
constexpr std::string_view EmailKey = "Email";
constexpr std::string_view NickNameKey = "NickName";
constexpr std::string_view LoginTypeKey = "LoginType";

std::string WithoutSpaces(std::string_view text) {
    std::string out(text);
    out.erase(std::remove(out.begin(), out.end(), ' '), out.end());
    return out;
}

// Explicit ASCII ranges keep the test independent of the locale. Dots and slashes are outside
// them, so ".." or "a/b" can't pass.
bool IsUserIdChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string WaitText() { return GameUtil::Localize("Loading") + "..."; }

}  // namespace

LoginManager::LoginManager() : ClientModule("LoginManager") {}

bool LoginManager::IsValidUserId(std::string_view id) {
    if (id.empty() || id.size() > MaxUserIdLength) return false;
    return std::all_of(id.begin(), id.end(), IsUserIdChar);
}

const char* LoginManager::LoginTypeName(LoginType kind) {
    switch (kind) {
        case LoginType::Facebook: return "Facebook";
        case LoginType::Apple: return "Apple";
        case LoginType::Google: return "Google";
        // None shares the final return with any number outside the enum, so the result is never
        // null.
        case LoginType::None: break;
    }
    return "None";
}

void LoginManager::PreLoad(Done done) {
    // Connected before the archive is given its folder, so a drop reported during SyncArchive
    // already reaches the handler. The handler's SetUserId("") clears the stored id and sends the
    // archive back to the empty folder name.
    if (Client::Inst != nullptr && Client::Inst->Archive != nullptr)
        archiveDropped_ = Client::Inst->Archive->UserFolderDropped().Connect([this] { SetUserId(""); });
    SyncArchive();
    ClientModule::PreLoad(std::move(done));
}

void LoginManager::SyncArchive() {
    if (Client::Inst != nullptr && Client::Inst->Archive != nullptr) Client::Inst->Archive->SetUserFolder(GetUserId());
}

const std::string& LoginManager::GetUserId() {
    // An empty id means both "not loaded yet" and "signed out", so while signed out each call
    // reads the settings again. The check is repeated here because a stored value becomes a folder
    // name just like a new one.
    if (userId_.empty()) {
        std::string stored = WithoutSpaces(StoredSettingsAES::GetString(UserIdKey));
        if (!stored.empty() && !IsValidUserId(stored)) {
            Client::LogError("[LoginManager] The stored user id is no safe folder name; signed out");
            StoredSettingsAES::SetString(UserIdKey, "");
            stored.clear();
        }
        userId_ = std::move(stored);
    }
    return userId_;
}

bool LoginManager::SetUserId(std::string_view id) {
    std::string clean = WithoutSpaces(id);
    // Empty passes on purpose, as it is the sign-out value. "ab 12" is stored as "ab12", while
    // "ab/12" is refused before memory, settings or archive are touched.
    if (!clean.empty() && !IsValidUserId(clean)) {
        Client::LogError("[LoginManager] A user id that is no safe folder name was refused");
        return false;
    }
    userId_ = clean;
    StoredSettingsAES::SetString(UserIdKey, clean);
    // Comes after the assignment because SyncArchive reads the id back through GetUserId.
    SyncArchive();
    return true;
}

const std::string& LoginManager::GetEmail() {
    // A separate flag marks the value as loaded, since an empty e-mail is a valid value and must
    // not cause another read.
    if (!emailLoaded_) {
        email_ = WithoutSpaces(StoredSettingsAES::GetString(EmailKey));
        emailLoaded_ = true;
    }
    return email_;
}

void LoginManager::SetEmail(std::string_view email) {
    email_ = WithoutSpaces(email);
    emailLoaded_ = true;
    StoredSettingsAES::SetString(EmailKey, email_);
}

const std::string& LoginManager::GetNickName() {
    if (!nickNameLoaded_) {
        nickName_ = StoredSettingsAES::GetString(NickNameKey);
        nickNameLoaded_ = true;
    }
    return nickName_;
}

void LoginManager::SetNickName(std::string_view name) {
    nickName_ = std::string(name);
    nickNameLoaded_ = true;
    StoredSettingsAES::SetString(NickNameKey, nickName_);
}

LoginType LoginManager::GetLoginType() {
    if (!typeLoaded_) {
        const int32_t stored = StoredSettingsAES::GetInt(LoginTypeKey, 0);
        // The range must match LoginType: a stored 3 gives Google, a stored 4 or -1 gives None. A
        // new account kind needs the upper bound raised, or it is lost at the next start.
        loginType_ = stored >= 0 && stored <= 3 ? static_cast<LoginType>(stored) : LoginType::None;
        typeLoaded_ = true;
    }
    return loginType_;
}

void LoginManager::SetLoginType(LoginType kind) {
    loginType_ = kind;
    typeLoaded_ = true;
    StoredSettingsAES::SetInt(LoginTypeKey, static_cast<int32_t>(kind));
}

void LoginManager::SignIn(LoginType kind, std::function<void(bool success)> onDone) {
    ZUVManager* zuv = Client::Inst != nullptr ? Client::Inst->ZUV : nullptr;
    ITipView::Current().ShowWait(WaitText());
    // Handles the SDK's answer and the case without an SDK alike. A null answer counts as failure,
    // and so does one without "Status".
    auto answered = [this, kind, onDone = std::move(onDone)](const std::shared_ptr<JObject>& answer) {
        ITipView::Current().HideWait(0, nullptr);
        bool success = answer && answer->OptBool("Status", false);
        std::string userId = answer ? WithoutSpaces(answer->OptString("UserID", "")) : std::string();
        if (success && !IsValidUserId(userId)) {
            // The id becomes a folder name: an empty one, "..", a slash would reach outside
            // the player's own folder.
            Client::LogError("[LoginManager] Sign-in answer refused: its user id is no safe folder name");
            success = false;
        }
        if (success) {
            // From here the id is known to be valid, so SetUserId can't refuse it and leave the
            // other values stored without an id. SetUserId also moves the archive into the
            // player's folder, so onDone already finds it there.
            ITipView::Current().ShowTip(GameUtil::Localize("Sign In Success"));
            SetLoginType(kind);
            SetUserId(userId);
            SetEmail(answer->OptString("Email", ""));
            SetNickName(answer->OptString("Name", ""));
        } else {
            ITipView::Current().ShowTip(GameUtil::Localize("Sign In Failed"));
        }
        if (onDone) onDone(success);
    };
    // Without the SDK module the handler runs at once with no answer: the wait tip closes, the
    // failure tip shows and onDone gets false before SignIn returns.
    if (zuv == nullptr) {
        answered(nullptr);
        return;
    }
    zuv->SignIn(LoginTypeName(kind), std::move(answered));
}

void LoginManager::SignOut(std::function<void(bool success)> onDone, std::function<void()> onPreDone) {
    ZUVManager* zuv = Client::Inst != nullptr ? Client::Inst->ZUV : nullptr;
    ITipView::Current().ShowWait(WaitText());
    auto answered = [this, onDone = std::move(onDone),
                     onPreDone = std::move(onPreDone)](const std::shared_ptr<JObject>& answer) {
        ITipView::Current().HideWait(0, nullptr);
        const bool success = answer && answer->OptBool("Status", false);
        if (success) {
            ITipView::Current().ShowTip(GameUtil::Localize("Sign Out Success"));
            // Must stay ahead of the setters below: SetUserId("") takes the archive out of the
            // player's folder, so work that still needs the id or that folder has to happen here.
            if (onPreDone) onPreDone();
            SetLoginType(LoginType::None);
            SetUserId("");
            SetEmail("");
            SetNickName("");
        } else {
            // A failed sign-out clears nothing, so the player stays signed in with the same
            // folder.
            ITipView::Current().ShowTip(GameUtil::Localize("Sign Out Failed"));
        }
        if (onDone) onDone(success);
    };
    if (zuv == nullptr) {
        answered(nullptr);
        return;
    }
    zuv->SignOut(std::move(answered));
}
