#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class JObject;

// Time left on a running bonus: time added while some is left extends it, time added after it
// ran out starts a new period. Time is DateTimeExt's stamps of now. It saves itself as
// {"TimingStart", "TimingEnd"}.
class AutoTimingValue {
public:
    using ChangeHandler = std::function<void(int64_t before, int64_t after)>;

    explicit AutoTimingValue(int64_t initSeconds);
    virtual ~AutoTimingValue() = default;

    ChangeHandler OnChange;

    // Missing members read as 0.
    virtual void Init(const std::shared_ptr<JObject>& json);
    std::shared_ptr<JObject> ToJson() const;

    int64_t RemainTime() const;
    bool IsRemain() const;
    bool ChangeValue(int64_t delta);

private:
    int64_t timingStart = 0;
    int64_t timingEnd = 0;
};
