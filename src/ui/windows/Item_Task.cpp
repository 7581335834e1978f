/*
 * Shows one task as a row and handles its two buttons. Set stores the task and callback, and
 * RefreshUI derives every prop from the task, so the row keeps no state of its own. A collect goes
 * through the task manager first; only its success refreshes the row.
 */
#include "ui/windows/Item_Task.h"

#include <utility>

#include "client/Client.h"
#include "client/GameUtil.h"
#include "client/TextFormat.h"
#include "progress/TaskInfo.h"
#include "progress/TaskManager.h"

void Item_Task::Set(TaskInfo* info, std::function<void()> onCollect) {
    Info = info;
    OnCollect = std::move(onCollect);
    RefreshUI();
    // The handlers hold this row's address, so the row must stay in place while they can fire.
    btnCollect = [this] { BtnCollect(); };
    btnGoTo = [this] { BtnGoTo(); };
}

void Item_Task::RefreshUI() {
    if (Info == nullptr) {
        txtTitle = "";
        sliProgress = 0.0f;
        txtProgress = "";
        txtReward = "";
        actFinish = false;
        actBtnCollect = false;
        actBtnGoTo = false;
        return;
    }
    txtTitle = TextFormat::FormatValues(GameUtil::Localize(Info->data.Name), Info->data.Goal);
    sliProgress = Info->Progress();
    txtProgress = Info->ProgressText();
    txtReward = TextFormat::FormatValues(GameUtil::Localize("Reward: Activity +{0}"), ActivityReward);
    const bool collectable = Info->CanCollect();
    actFinish = Info->rewarded;
    actBtnCollect = collectable;
    actBtnGoTo = !Info->rewarded && !collectable;
}

void Item_Task::BtnCollect() {
    TaskManager* tasks = Client::Inst != nullptr ? Client::Inst->Task : nullptr;
    // A refused collect leaves the row as it was and does not run OnCollect.
    if (Info == nullptr || tasks == nullptr || !tasks->Collect(*Info)) return;
    RefreshUI();
    // RefreshUI only assigns props, so a collect has to commit them itself.
    Commit();
    if (OnCollect) OnCollect();
}

void Item_Task::BtnGoTo() {
    if (Info != nullptr && OnGoTo) OnGoTo(*Info);
}
