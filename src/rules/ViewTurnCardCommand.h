/*
 * Keeps the card's earlier face beside its id, because Execute opens it whatever it showed before.
 */
#pragma once

#include "rules/ICommand.h"
#include "rules/IViewReceiver.h"

class ViewTurnCardCommand : public ICommand {
public:
    ViewTurnCardCommand(IViewReceiver& view, int card, bool wasOpen, bool animate);
    void Execute() override;
    void Undo() override;

private:
    IViewReceiver& view_;
    int card_;
    bool wasOpen_;
    bool animate_;
};
