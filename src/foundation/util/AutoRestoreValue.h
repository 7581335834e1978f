#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class JObject;

// A counter that regains one unit every RestoreTime seconds up to MaxValue, also while the game
// is closed (lives, free props). Time is DateTimeExt's stamps of now. It saves itself as
// {"RestoreValue", "RestoreStart", "RestoreEnd"}.
class AutoRestoreValue {
public:
    using ChangeHandler = std::function<void(int before, int after)>;

    AutoRestoreValue(int maxValue, int restoreTime, bool canOverflow = false);
    virtual ~AutoRestoreValue() = default;

    int RestoreTime = 0;
    int MaxValue = 0;
    ChangeHandler OnChange;

    // Missing members read as 0; the value is then brought up to date.
    virtual void Init(const std::shared_ptr<JObject>& json);
    std::shared_ptr<JObject> ToJson() const;

    // The value as of now.
    virtual int NowValue();
    // False, changing nothing, when the value would drop below 0.
    virtual bool ChangeValue(int delta);

    void SetValue(int value, int64_t restoreStart);
    void SetConfig(int maxValue, int restoreTime);
    void SetMaxValue(int maxValue);
    void SetRestoreTime(int restoreTime);

    // As of the last update.
    bool IsRestoring() const;
    bool IsReachMax();
    // Seconds until the next unit; 0 when full or when units take no time.
    int RestoreNextTime() const;
    // Seconds until full.
    int RestoreAllTime() const;
    // The stamp at which it is full; 0 when full.
    int64_t RestoreEndTime() const;

private:
    void UpdateRestoreValue();
    template <class Change>
    void ChangeAndReport(Change change);

    bool canOverflow;
    int value;
    int64_t restoreStart = 0;
    int64_t restoreEnd = 0;
};
