#pragma once

#include "rules/ICommand.h"
#include "rules/IViewReceiver.h"

// The hint demonstration: nothing to take back.
class HintMoveCardCommand : public ICommand {
public:
    HintMoveCardCommand(IViewReceiver& view, int card, int target);
    void Execute() override;
    void Undo() override;

private:
    IViewReceiver& view_;
    int card_;
    int target_;
};
