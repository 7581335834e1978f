/*
 * Holds only a direction, since undo repeats the same view call with it negated.
 */
#pragma once

#include "rules/ICommand.h"
#include "rules/IViewReceiver.h"

class ViewShiftDeckCommand : public ICommand {
public:
    ViewShiftDeckCommand(IViewReceiver& view, bool forward);
    void Execute() override;
    void Undo() override;

private:
    IViewReceiver& view_;
    bool forward_;
};
