/*
 * One flag serves both directions, Execute passing it as given and Undo negated.
 */
#pragma once

#include "rules/ICommand.h"
#include "rules/IViewReceiver.h"

class ViewTurnDeckCommand : public ICommand {
public:
    ViewTurnDeckCommand(IViewReceiver& view, bool back);
    void Execute() override;
    void Undo() override;

private:
    IViewReceiver& view_;
    bool back_;
};
