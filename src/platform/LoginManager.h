#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "client/ClientModule.h"
#include "engine/core/Subscription.h"
#include "platform/CloudArchive.h"
#include "platform/LoginType.h"

// Who the player is signed in as with the maker's SDK: user id, e-mail, nickname and account
// kind, kept in the encrypted settings. The archive keeps a signed-in player's files in a folder
// named after the user id, so only ids that are safe as one folder name are ever accepted. None
// of these values is ever written to the log.
class LoginManager : public ClientModule {
public:
    static constexpr size_t MaxUserIdLength = 128;

    LoginManager();

    // 1 to 128 characters of [A-Za-z0-9_-].
    static bool IsValidUserId(std::string_view id);
    // The text's name for the SDK: "Facebook", "Apple", "Google" ("None" for None).
    static const char* LoginTypeName(LoginType kind);

    // Empty when signed out. A stored id that is no longer acceptable signs out.
    const std::string& GetUserId();
    bool IsLoggedIn() { return !GetUserId().empty(); }
    // Spaces are removed first; an empty id signs out. An id that is no safe folder name is
    // refused (false) and the stored one kept.
    bool SetUserId(std::string_view id);
    const std::string& GetEmail();
    void SetEmail(std::string_view email);
    const std::string& GetNickName();
    void SetNickName(std::string_view name);
    LoginType GetLoginType();
    void SetLoginType(LoginType kind);

    // Puts the archive in the signed-in player's folder, and signs out when the archive finds
    // no saved state there.
    void PreLoad(Done done) override;

    // Through the SDK, with the wait tip meanwhile and a tip with the outcome; nothing is stored
    // on failure. onDone may be empty.
    void SignIn(LoginType kind, std::function<void(bool success)> onDone);
    // onPreDone runs on success while the user id is still set, before anything is cleared.
    void SignOut(std::function<void(bool success)> onDone, std::function<void()> onPreDone);

    // The signed-in player's cloud copy of the archive.
    CloudArchive& Cloud() { return cloud_; }

private:
    void SyncArchive();

    std::string userId_;
    std::string email_;
    std::string nickName_;
    bool emailLoaded_ = false;
    bool nickNameLoaded_ = false;
    bool typeLoaded_ = false;
    LoginType loginType_ = LoginType::None;
    Engine::Subscription archiveDropped_;
    CloudArchive cloud_;
};
