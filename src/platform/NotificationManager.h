#pragma once

#include <string>
#include <vector>

#include "client/ClientModule.h"
#include "platform/LocalNotification.h"

// Local notifications exist only while the game is not in front: the list is handed to the SDK
// when the game goes to the background and everything is withdrawn at start and on return.
// The game registers none of its own.
class NotificationManager : public ClientModule {
public:
    NotificationManager();

    void Add(LocalNotification notification) { notifications_.push_back(std::move(notification)); }
    const std::vector<LocalNotification>& Notifications() const { return notifications_; }

    // "cleanNotification".
    void CancelAll();
    // "localNotification" with the fire time in Unix milliseconds.
    void Schedule(const std::string& title, const std::string& content, NotificationTime& time, bool repeat);
    // Every notification of the list in order, repeating; nothing for an empty list.
    void ScheduleAll();

    void InitData(Done done) override;
    void OnPause(bool paused) override;

private:
    std::vector<LocalNotification> notifications_;
};
