/*
 * Holds a countdown as a start and an end stamp, so the time left is worked out from the clock at
 * each call and nothing has to tick. Init and ToJson carry both stamps through a save.
 */
#include "foundation/util/AutoTimingValue.h"

#include "json/JObject.h"
#include "foundation/util/DateTimeExt.h"

// OnChange is still empty here, so the initial period is reported to nobody.
AutoTimingValue::AutoTimingValue(int64_t initSeconds) { ChangeValue(initSeconds); }

void AutoTimingValue::Init(const std::shared_ptr<JObject>& json) {
    timingStart = json ? json->OptLong("TimingStart", 0) : 0;
    timingEnd = json ? json->OptLong("TimingEnd", 0) : 0;
}

std::shared_ptr<JObject> AutoTimingValue::ToJson() const {
    auto json = JObject::New();
    json->Set("TimingStart", timingStart);
    json->Set("TimingEnd", timingEnd);
    return json;
}

int64_t AutoTimingValue::RemainTime() const {
    int64_t now = DateTimeExt::NowTimeStamp();
    return now < timingEnd ? timingEnd - now : 0;
}

bool AutoTimingValue::IsRemain() const { return RemainTime() > 0; }

bool AutoTimingValue::ChangeValue(int64_t delta) {
    int64_t before = RemainTime();
    // A period that has run out restarts from now: with an end of 100, a now of 160 and a delta of
    // 30 the new end is 190, not 130.
    if (before < 1) {
        int64_t now = DateTimeExt::NowTimeStamp();
        timingStart = now;
        timingEnd = now + delta;
    } else {
        timingEnd += delta;
    }
    if (OnChange) OnChange(before, RemainTime());
    return true;
}
