#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Subscription.h"
#include "engine/core/Vector.h"

// The picture behind the table: the backdrop theme in use, covering the whole canvas (it
// overflows on one side rather than leave an edge bare), drawn again when the theme changes.
class TableBackdrop : public Engine::Behaviour {
public:
    static constexpr const char* DefaultBackdrop = "Image/Backdrop/backdrop_green";

    void Refresh();
    const std::string& Shown() const { return shown_; }

protected:
    void Awake() override;
    void Update() override;

private:
    // True when it started listening now (and showed the client's choice).
    bool Listen();
    void Cover();

    std::string shown_;
    Engine::Vec2 coveredFor_{-1, -1};
    Engine::Subscription listener_;
};
