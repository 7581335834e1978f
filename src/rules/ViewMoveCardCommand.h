#pragma once

#include "rules/ICommand.h"
#include "rules/IViewReceiver.h"

// While a saved match is replayed the views are already placed; only undo moves them.
class ViewMoveCardCommand : public ICommand {
public:
    ViewMoveCardCommand(IViewReceiver& view, int card, int target, int source, bool animate);
    void Execute() override;
    void Undo() override;

private:
    IViewReceiver& view_;
    int card_;
    int target_;
    int source_;
    bool animate_;
};
