/*
 * Passes the notification list to the SDK on pause and withdraws everything on resume and at
 * start; without a client or SDK module the calls do nothing.
 */
#include "platform/NotificationManager.h"

#include <utility>

#include "client/Client.h"
#include "platform/ZUVManager.h"

namespace {

ZUVManager* Sdk() { return Client::Inst != nullptr ? Client::Inst->ZUV : nullptr; }

}  // namespace

NotificationManager::NotificationManager() : ClientModule("NotificationManager") {}

void NotificationManager::CancelAll() {
    if (ZUVManager* zuv = Sdk()) zuv->CleanNotification();
}

void NotificationManager::Schedule(const std::string& title, const std::string& content, NotificationTime& time,
                                   bool repeat) {
    if (ZUVManager* zuv = Sdk()) zuv->LocalNotification(title, content, time.ToUnixMillis(), repeat);
}

void NotificationManager::ScheduleAll() {
    // Taken by reference because ToUnixMillis may fill in unset time fields: an hour of -1 first
    // scheduled at 14:20 becomes 14 and stays 14 on later pauses.
    for (auto& n : notifications_) Schedule(n.title, n.content, n.time, true);
}

void NotificationManager::InitData(Done done) {
    CancelAll();
    ClientModule::InitData(std::move(done));
}

void NotificationManager::OnPause(bool paused) {
    if (paused)
        ScheduleAll();
    else
        CancelAll();
}
