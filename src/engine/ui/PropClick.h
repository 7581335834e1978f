#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/PropField.h"

namespace Engine {

class Button;

// A click handler bound to the button at its path. The handler takes effect at once (it is no
// state to show), and may be given when the field is declared or later.
class PropClick : public PropField {
public:
    using Handler = std::function<void()>;

    PropClick(Props& owner, std::string path, Handler handler = {});
    ~PropClick() override;

    PropClick& operator=(Handler handler);
    bool HasHandler() const { return static_cast<bool>(*handler_); }
    Button* GetButton() const;
    void Unbind() override;

protected:
    bool Attach(Node& node, std::string& error) override;

private:
    std::shared_ptr<Handler> handler_;
};

}  // namespace Engine
