#pragma once

#include "rules/ICommand.h"
#include "rules/IViewReceiver.h"

// A refused tap's reaction: nothing to take back.
class ShakeCardCommand : public ICommand {
public:
    ShakeCardCommand(IViewReceiver& view, int card);
    void Execute() override;
    void Undo() override;

private:
    IViewReceiver& view_;
    int card_;
};
