/*
 * Keeps a counter that refills by one each RestoreTime until it reaches MaxValue, without a timer:
 * elapsed time is credited when someone asks. NowValue and the changing methods settle the count
 * through UpdateRestoreValue, which moves restoreStart and restoreEnd along with it. The const
 * queries use the fields as last settled, so call NowValue first when the current state matters.
 * ToJson and Init save and load the value and both stamps, but not the limits.
 */
#include "foundation/util/AutoRestoreValue.h"

#include <algorithm>
#include <cstdint>

#include "json/JObject.h"
#include "foundation/util/DateTimeExt.h"

AutoRestoreValue::AutoRestoreValue(int maxValue, int restoreTime, bool canOverflow)
    : RestoreTime(restoreTime), MaxValue(maxValue), canOverflow(canOverflow), value(maxValue) {}

// A null json starts from zero, not full as the constructor does. MaxValue and RestoreTime must
// already be set, since the time away is credited here with them.
void AutoRestoreValue::Init(const std::shared_ptr<JObject>& json) {
    value = json ? json->OptInt("RestoreValue", 0) : 0;
    restoreStart = json ? json->OptLong("RestoreStart", 0) : 0;
    restoreEnd = json ? json->OptLong("RestoreEnd", 0) : 0;
    NowValue();
}

std::shared_ptr<JObject> AutoRestoreValue::ToJson() const {
    auto json = JObject::New();
    json->Set("RestoreValue", value);
    json->Set("RestoreStart", restoreStart);
    json->Set("RestoreEnd", restoreEnd);
    return json;
}

int AutoRestoreValue::NowValue() {
    UpdateRestoreValue();
    return value;
}

void AutoRestoreValue::UpdateRestoreValue() {
    if (value < MaxValue) {
        int64_t now = DateTimeExt::NowTimeStamp();
        if (now < restoreStart) {
            // The clock went back: rather than make the player wait again, refill.
            restoreStart = 0;
            value = MaxValue;
        } else if (restoreStart <= 0) {
            restoreStart = now;
            restoreEnd = now + static_cast<int64_t>(RestoreTime) * (MaxValue - value);
        } else {
            // With RestoreTime 60, start 1000, value 3 and now 1150, two units are credited: value
            // 5, start 1120, and with MaxValue 10 the end is 1120 + 60 * 5 = 1420. A RestoreTime
            // of 0 credits nothing.
            int64_t units = RestoreTime == 0 ? 0 : (now - restoreStart) / RestoreTime;
            int64_t raised = value + units;
            if (raised > MaxValue) {
                value = MaxValue;
                restoreStart = 0;
                restoreEnd = 0;
            } else {
                value = static_cast<int>(raised);
                // The part of a unit already waited stays counted from the unit's start.
                restoreStart += static_cast<int64_t>(RestoreTime) * units;
                restoreEnd = restoreStart + static_cast<int64_t>(RestoreTime) * (MaxValue - value);
            }
        }
    }
    if (!canOverflow && value > MaxValue) value = MaxValue;
}

bool AutoRestoreValue::ChangeValue(int delta) {
    int before = NowValue();
    int64_t after = static_cast<int64_t>(before) + delta;
    if (after < 0) return false;
    value = static_cast<int>(std::min<int64_t>(after, INT32_MAX));
    // Waiting starts at the moment the value drops below the maximum; an older stamp left from the
    // last refill would credit the time spent full.
    if (before >= MaxValue && value < MaxValue) restoreStart = DateTimeExt::NowTimeStamp();
    UpdateRestoreValue();
    if (OnChange) OnChange(before, value);
    return true;
}

template <class Change>
void AutoRestoreValue::ChangeAndReport(Change change) {
    // Settles first, so time already waited is credited under the old limits before the change
    // applies.
    int before = NowValue();
    change();
    int after = NowValue();
    if (before != after && OnChange) OnChange(before, after);
}

void AutoRestoreValue::SetValue(int newValue, int64_t newRestoreStart) {
    ChangeAndReport([&] {
        value = newValue;
        restoreStart = newRestoreStart;
    });
}

void AutoRestoreValue::SetConfig(int maxValue, int restoreTime) {
    ChangeAndReport([&] {
        MaxValue = maxValue;
        RestoreTime = restoreTime;
    });
}

void AutoRestoreValue::SetMaxValue(int maxValue) {
    ChangeAndReport([&] { MaxValue = maxValue; });
}

void AutoRestoreValue::SetRestoreTime(int restoreTime) {
    ChangeAndReport([&] { RestoreTime = restoreTime; });
}

bool AutoRestoreValue::IsRestoring() const { return value < MaxValue; }

bool AutoRestoreValue::IsReachMax() { return NowValue() >= MaxValue; }

int AutoRestoreValue::RestoreNextTime() const {
    if (value >= MaxValue || RestoreTime == 0) return 0;
    // 150 elapsed with a RestoreTime of 60 leaves 60 - 150 % 60 = 30.
    int32_t elapsed = static_cast<int32_t>(DateTimeExt::NowTimeStamp() - restoreStart);
    return RestoreTime - elapsed % RestoreTime;
}

int AutoRestoreValue::RestoreAllTime() const {
    if (value >= MaxValue) return 0;
    return static_cast<int>(restoreEnd - DateTimeExt::NowTimeStamp());
}

int64_t AutoRestoreValue::RestoreEndTime() const { return value < MaxValue ? restoreEnd : 0; }
